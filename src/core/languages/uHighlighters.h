// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

class TJexHighlighter;

// One instance of every highlighter of the catalogue, in catalogue order, with its built-in
// colours and filter. The main window owns them for the whole run.
std::vector<std::unique_ptr<TJexHighlighter>> CreateHighlighters();

<?php
/**
 * A documented function.
 */
function greet(string $name, int $times = 0x1F): ?string
{
    // a line comment
    # a hash comment
    $greeting = "Hallo {$name}, $name!\n";
    $plain = 'it\'s $not a variable';
    $numbers = [1_000, 0b101, 0o17, 017, 1.5e3, .5];
    $heredoc = <<<EOT
        Text with $name and {$times}
        EOT;
    $nowdoc = <<<'RAW'
    $nothing here
    RAW;
    echo isset($x) ? $x : null; ?> outside <?= $greeting ?>
<?php
    #[Attribute]
    $obj->list = new static(); /* block
    comment over lines */
    return TRUE;
}
$s = "unterminated
over lines";
$open = <<<END
never closed

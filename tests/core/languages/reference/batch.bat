:: Syntax highlighting
@echo off
setlocal
set COUNT=10
if exist "%TEMP%\jex.log" del "%TEMP%\jex.log"
echo Path: %PATH%
if %COUNT% gtr 5 goto done
:done
endlocal

rem a remark with "quotes" and %VAR%
REM upper-case remark
set "NAME=Jex Editor"
set /a TOTAL=%COUNT% * 2 + 1
for %%f in (*.txt *.log) do (
    echo %%~nf ^& more
    copy "%%f" "%TEMP%\backup\%%~nxf" >nul 2>&1
)
if /i "%1"=="" goto :usage
echo !DELAYED! and %~dp0 and %%
call :sub "arg with spaces"
:usage
echo Usage: %0 file ^
   continued line
echo "unterminated string
exit /b 1

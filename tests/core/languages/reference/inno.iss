; Inno Setup reference input
#define MyAppName "Sample Application"
#define MyAppVersion "1.5"

[Setup]
AppId={{8A3F2C11-0000-4E2B-9C2D-1234567890AB}
AppName={#MyAppName}
AppVersion={#MyAppVersion}
DefaultDirName={autopf}\{#MyAppName}
OutputBaseFilename=setup-{#MyAppVersion}
Compression=lzma2/ultra64
SolidCompression=yes

[Languages]
Name: "english"; MessagesFile: "compiler:Default.isl"
Name: "german"; MessagesFile: "compiler:Languages\German.isl"

[Files]
Source: "bin\app.exe"; DestDir: "{app}"; Flags: ignoreversion
Source: "docs\*"; DestDir: "{app}\docs"; Flags: recursesubdirs createallsubdirs
Source: "say ""hi"".txt"; DestDir: {app}; Check: IsAdmin

[Registry]
Root: HKCU; Subkey: "Software\{#MyAppName}"; ValueType: string; ValueName: "Path"; ValueData: "{app}"

[Run]
Filename: "{app}\app.exe"; Description: "{cm:LaunchProgram,{#MyAppName}}"; Flags: nowait postinstall
Filename: "{code:GetTool|{sys}}\tool.exe"; Parameters: "/unterminated

[CustomMessages]
german.LaunchProgram=%1 starten

[Code]
{ Pascal Script: a block comment that holds
  [Setup] a section name }
const
  Answer = 42;
#ifdef DEBUG
  Level = $FF;
#endif

function IsAdmin: Boolean;
begin
  // Whatever the system says
  Result := IsAdminInstallMode and (Answer > 1.5e1);
  MsgBox('It''s ' + ExpandConstant('{app}') + #13#10, mbInformation, MB_OK);
end;

[UninstallDelete]
Type: files; Name: "{app}\app.log"

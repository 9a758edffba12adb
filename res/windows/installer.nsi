; The Windows installer of Tonescribe, made by makensis from the folder the
; Windows build gathers (scripts/windows/build.sh passes VERSION, FOLDER and
; OUTPUT). For everyone into Program Files when run with administrator
; rights, else for the user alone into their own programs folder (no rights
; needed); /AllUsers or /CurrentUser choose, /S installs silently. Start-menu
; entries, an entry in the system's list of programs, and an uninstaller that
; removes what was installed (the user's settings are left, as Windows
; programs leave them).
; A 64-bit installer for 64-bit programs: it runs where they do (and on
; wine64 without 32-bit wine).
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Tonescribe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tonescribe"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\Quillmere\Tonescribe\Install"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "Mode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\Quillmere\Tonescribe\Install"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "Folder"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTPUT}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} installer"
VIAddVersionKey "LegalCopyright" "The Tonescribe developers; GNU GPL version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${FOLDER}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tonescribe.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; A sound type offers Tonescribe among the programs that open it.
!macro OpenWith EXT
  WriteRegStr SHCTX "Software\Classes\Applications\tonescribe.exe\SupportedTypes" "${EXT}" ""
  WriteRegStr SHCTX "Software\Classes\${EXT}\OpenWithList\tonescribe.exe" "" ""
!macroend
!macro NoLongerOpenWith EXT
  DeleteRegKey SHCTX "Software\Classes\${EXT}\OpenWithList\tonescribe.exe"
!macroend

Section "Tonescribe"
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${APP}"
  CreateShortcut "$SMPROGRAMS\${APP}\Tonescribe.lnk" "$INSTDIR\tonescribe.exe"
  CreateShortcut "$SMPROGRAMS\${APP}\Tonescribe as a tuner.lnk" "$INSTDIR\tonescribe.exe" \
    "--display tuner"
  CreateShortcut "$SMPROGRAMS\${APP}\Tonescribe as a sound level meter.lnk" \
    "$INSTDIR\tonescribe.exe" "--display level"
  CreateShortcut "$SMPROGRAMS\${APP}\Tonescribe for a projector.lnk" "$INSTDIR\tonescribe.exe" \
    "--scale 2"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Tonescribe developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tonescribe.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; "Open with" for the recordings it plays: the program's own entry, and
  ; the sound types it offers itself for; no type is taken from another
  ; program.
  WriteRegStr SHCTX "Software\Classes\Applications\tonescribe.exe" "FriendlyAppName" "${APP}"
  WriteRegStr SHCTX "Software\Classes\Applications\tonescribe.exe\shell\open\command" "" \
    '"$INSTDIR\tonescribe.exe" "%1"'
  !insertmacro OpenWith ".wav"
  !insertmacro OpenWith ".flac"
  !insertmacro OpenWith ".ogg"
  !insertmacro OpenWith ".oga"
  !insertmacro OpenWith ".opus"
  !insertmacro OpenWith ".mp3"
  !insertmacro OpenWith ".aif"
  !insertmacro OpenWith ".aiff"
  WriteRegStr SHCTX "Software\Quillmere\Tonescribe\Install" "Mode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "Software\Quillmere\Tonescribe\Install" "Folder" "$INSTDIR"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}\Tonescribe.lnk"
  Delete "$SMPROGRAMS\${APP}\Tonescribe as a tuner.lnk"
  Delete "$SMPROGRAMS\${APP}\Tonescribe as a sound level meter.lnk"
  Delete "$SMPROGRAMS\${APP}\Tonescribe for a projector.lnk"
  RMDir "$SMPROGRAMS\${APP}"
  ; Only what the installer put there: the folder's own files, listed.
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "Software\Classes\Applications\tonescribe.exe"
  !insertmacro NoLongerOpenWith ".wav"
  !insertmacro NoLongerOpenWith ".flac"
  !insertmacro NoLongerOpenWith ".ogg"
  !insertmacro NoLongerOpenWith ".oga"
  !insertmacro NoLongerOpenWith ".opus"
  !insertmacro NoLongerOpenWith ".mp3"
  !insertmacro NoLongerOpenWith ".aif"
  !insertmacro NoLongerOpenWith ".aiff"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\Quillmere\Tonescribe\Install"
SectionEnd

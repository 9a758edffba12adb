<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>die Ausgabe kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>keine Bilder möglich: kein vollständiger Puffer von %1 beginnt im Zeitraum</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>eine Pipe: warte darauf, dass Audio hineingeschrieben wird</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>hat eine Abtastrate von %1 Hz; lesbar sind Raten von %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>kein Audio, das aus einer Pipe gelesen werden kann (eine Pipe trägt nur Formate, die ohne Springen lesbar sind: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile meldet: %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>keine lesbare Audiodatei (libsndfile meldet: %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>hat keine Kanäle oder keine Abtastrate</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>kann nicht bis zum Ende gelesen werden (libsndfile meldet: %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>enthält keine Audio-Samples</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>ist ein Ordner, keine Audiodatei</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>ist ein Gerät oder Socket, keine Audiodatei</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>Es ist keine normale Datei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>„%1“ kann nicht geöffnet werden:
%2.</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Weitere Menüs</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>mit --scale %1 passt die Anzeige nicht ganz auf diesen Bildschirm; sie wird mit --scale %2 gezeichnet</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fourier-Transformation</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Fehler: Das Aufnahmegerät (WAVEOUT) kann nicht eingestellt werden</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>Das Aufnahmegerät (WAVE In) kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>FEHLER: Kein Speicher für den WAVE-Puffer!
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>Fehler beim Vorbereiten von WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>Fehler beim Vorbereiten von WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>Fehler beim Einreihen von WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>Fehler beim Einreihen von WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>Fehler beim Starten der Aufnahme! -- %1
</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stimmgerät</translation>
    </message>
    <message>
        <source>Picture (PNG)</source>
        <translation>Bild (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Ton (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>%1 konnte nicht gespeichert werden: Tonescribe speichert Bilder als PNG, JPEG oder BMP und Töne als WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Es gibt noch kein Bild zum Speichern: Zuerst auf Start drücken.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Es wurde noch nichts aufgenommen: Zuerst auf Start drücken.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>%1 konnte nicht gespeichert werden: Das Bild ließ sich nicht als %2 erzeugen.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>„%1“ kann nicht als Aufnahme geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>keine Tonausgabe: die Aufnahme läuft lautlos durch die Anzeigen</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>„%2“ kann nur bis %1 abgespielt werden: Die Datei %3.</translation>
    </message>
</context>
<context>
    <name>CTonescribeView</name>
    <message>
        <source>Play / Pause</source>
        <translation>Start / Pause</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fourier-Transformation</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stimmgerät</translation>
    </message>
    <message>
        <source>Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: what the computer plays, the microphone or another input</source>
        <translation>Hier rechts klicken (oder Umschalt+F10 drücken) für Start / Pause und um zu wählen, was aufgenommen wird: was der Computer abspielt, das Mikrofon oder ein anderer Eingang</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Pegel kalibrieren</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>Die Pegelanzeige zeigt jetzt %1 von %2.
Einen Klang mit bekanntem Pegel hineinspielen (die 94 dB bei 1 kHz eines Kalibrators oder den Wert eines Schallpegelmessers neben dem Mikrofon) und diesen Pegel in dB SPL eingeben:</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Es gibt noch keinen Pegel zum Kalibrieren: Start drücken, den Klang mit bekanntem Pegel in den Eingang spielen und kalibrieren, während er klingt.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>Die zu spielende Frequenz, von 10 bis 22000 Hz:</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Aufnahme öffnen…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Aufnahme wiederholen</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Aufnahme schließen</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>der X-Bildschirm „%1“ ist nicht erreichbar</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>es gibt keinen grafischen Desktop (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Es braucht einen grafischen Desktop; ohne einen unter einem virtuellen X-Server starten: xvfb-run %2</translation>
    </message>
</context>
<context>
    <name>DisplayDescription</name>
    <message>
        <source>%1 in tune</source>
        <translation>%1 genau gestimmt</translation>
    </message>
    <message>
        <source>%1 plus %2 cent</source>
        <translation>%1 plus %2 Cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 plus %2 Cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cent</source>
        <translation>%1 minus %2 Cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cents</source>
        <translation>%1 minus %2 Cent</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>, paused</source>
        <translation>, pausiert</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Keine Tonhöhe</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Noch nichts aufgenommen</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>genau gestimmt</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 Cent zu hoch</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 Cent zu hoch</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 Cent zu tief</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 Cent zu tief</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1, %2 lang</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Ton gehalten: %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Zuletzt gehalten: %1, vor %2</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Keine Note in den letzten %1 Sekunden gehalten</translation>
    </message>
    <message>
        <source>Fourier transform</source>
        <translation>Fourier-Transformation</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stimmgerät</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Keine Spitzen</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Stärkste Spitzen %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Tonhöhe %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>Pegel %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Keine Frequenz, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Frequenz %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>B-Instrument</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Es-Instrument</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>F-Instrument</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>%1 Halbtöne höher notiert</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>%1 Halbtöne tiefer notiert</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>%1 decibels %2, %3; equivalent %4</source>
        <translation>%1 Dezibel %2, %3; äquivalent %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 Dezibel %2 relativ zum Vollausschlag, %3; äquivalent %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1; %2 bei %3 von %4</translation>
    </message>
</context>
<context>
    <name>FrameDrawing</name>
    <message>
        <source>2.5ms</source>
        <extracomment>The oscilloscope&apos;s time per division of its grid.</extracomment>
        <translation>2,5ms</translation>
    </message>
    <message>
        <source>per div</source>
        <translation>pro Teil</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>an audio oscilloscope designed for use in schools</source>
        <translation>ein Audio-Oszilloskop für den Unterricht</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>auf Start klicken, um die Anzeige zu starten</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Bild auf/ab ändern die Zeitbasis</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>Pfeiltasten ändern Tonhöhe und Lautstärke des Tongenerators</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>oder ein Mikrofon anschließen oder eine Mediendatei abspielen</translation>
    </message>
</context>
<context>
    <name>LevelFrame</name>
    <message>
        <source>dB(A)</source>
        <translation>dB(A)</translation>
    </message>
    <message>
        <source>dB(C)</source>
        <translation>dB(C)</translation>
    </message>
    <message>
        <source>dB(Z)</source>
        <translation>dB(Z)</translation>
    </message>
    <message>
        <source>%1 FS</source>
        <translation>%1 FS</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Start drücken</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Leq %1</source>
        <translation>Leq %1</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Kalibriert für %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>Relativ zum Vollausschlag</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Pegelmesser</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>A-bewertet, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>C-bewertet, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Unbewertet, dB(Z)</translation>
    </message>
    <message>
        <source>Fast (125 ms)</source>
        <translation>Schnell (125 ms)</translation>
    </message>
    <message>
        <source>Slow (1 s)</source>
        <translation>Langsam (1 s)</translation>
    </message>
    <message>
        <source>Calibrate to a known level…</source>
        <translation>Auf einen bekannten Pegel kalibrieren…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Kalibrierung dieses Eingangs vergessen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size nimmt BREITExHÖHE in Pixeln, von 1x1 bis 7680x4320, nicht „%1“</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase nimmt 2.5ms oder 250us, nicht „%1“</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every nimmt eine ganze Zahl ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 nimmt Sekunden (0 oder mehr), nicht „%2“</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 wählt Bilder aus: dafür ist --render ORDNER nötig</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 wählt Bilder aus: dafür ist --render ORDNER oder --plot BILD nötig</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title benennt den Plot: dafür ist --plot BILD nötig</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size für --plot nimmt mindestens %1, nicht %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from liegt nach --to: es würde kein Puffer gezeichnet</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot schreibt PNG oder SVG, nicht „%1“: den Bildnamen auf .png oder .svg enden lassen</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>nur eine DATEI ist erlaubt</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format nimmt text, csv, json oder jsonl, nicht „%1“</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot nimmt das zu schreibende Bild (.png oder .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render nimmt den Ordner, in den die Bilder geschrieben werden</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary listet die gehaltenen Noten mit der Zusammenfassung auf, --held-notes allein: geben Sie eines an</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 nimmt das A4, nach dem Noten benannt werden, in Hz von 415 bis 466, nicht „%1“</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>dieser Build des Analysators schreibt keine SVG-Bilder: lassen Sie den Namen des Bildes auf .png enden</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate nimmt den Pegel in dB SPL, dem 0 dBFS entspricht, von 1 bis 200, nicht „%1“</translation>
    </message>
    <message>
        <source>Sound levels: each buffer&apos;s RMS level through the A and the C frequency
weighting of a sound level meter (IEC 61672-1), rms_a_dbfs and rms_c_dbfs,
follows pitch_confidence (on the measures line, as the last two CSV columns,
as keys in JSON). The summary adds laeq_dbfs, the A-weighted equivalent
level of the whole file, and lafmax_dbfs, its highest A-weighted level with
Fast time weighting (125 ms). --calibrate DB gives them in dB SPL instead, and
their names end in _dbspl: DB is the level in dB SPL that 0 dBFS is, as a
calibrator or a sound level meter beside the microphone shows it.</source>
        <translation>Schallpegel: der RMS-Pegel jedes Puffers durch die A- und die
C-Frequenzbewertung eines Schallpegelmessers (IEC 61672-1), rms_a_dbfs und
rms_c_dbfs, folgt auf pitch_confidence (in der measures-Zeile, als die letzten
beiden CSV-Spalten, als Schlüssel in JSON). Die Zusammenfassung fügt laeq_dbfs
hinzu, den A-bewerteten äquivalenten Dauerschallpegel der ganzen Datei, und
lafmax_dbfs, ihren höchsten A-bewerteten Pegel mit der Zeitbewertung Fast
(125 ms). --calibrate DB gibt sie stattdessen in dB SPL an, und ihre Namen
enden auf _dbspl: DB ist der Pegel in dB SPL, dem 0 dBFS entspricht, wie ihn
ein Kalibrator oder ein Schallpegelmesser neben dem Mikrofon anzeigt.</translation>
    </message>
    <message>
        <source>usage: tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]
         [--a4 HZ] [--render DIR
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size WxH]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         FILE
       tonescribe-analyse --plot PICTURE [--title TEXT] [--size WxH] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] FILE

Analyses an audio file exactly as Tonescribe analyses what it records and
prints the peak table of every buffer.

FILE may be anything libsndfile reads (WAV, FLAC, Ogg, AIFF, ...); - reads
standard input (any of those when redirected from a file), and a pipe is read
as it is written (from a pipe, formats that need no seeking: WAV, AIFF, AU,
W64, Ogg, MP3; not FLAC). Its channels are averaged to mono, a sample rate
other than 44100 Hz is converted, samples become signed 16-bit, and the
stream is cut into buffers of 4096 samples (the last may be shorter),
analysed one after another. For each buffer:

  frame &lt;index from 0&gt; samples &lt;count&gt; bins &lt;bins&gt; binwidth &lt;Hz per bin&gt; time &lt;s&gt;
  peak &lt;frequency in Hz&gt; &lt;strength&gt;      (one line per peak, rising)
  readout &lt;Hz or -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale or none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;name&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (on the same line)

The measures are beside the application&apos;s read-outs, which they do not change:
frequency_hz, the strongest component refined between bins (within 0.1 Hz for a
steady sine); pitch_hz, the pitch the ear hears (YIN: the period the sound
repeats at, refined on its harmonics where they fit one; at any level down to
-60 dBFS and below, with the right octave when the fundamental is weak or
missing; none on noise or silence), with the nearest note (A4 = 440 Hz), cents
from it and pitch_confidence (how clearly the sound repeats, 0 to 1); peak_dbfs
and rms_dbfs, where 0 dBFS is a full-scale square and a full-scale sine has an
RMS of -3.01 dBFS. - is none; a short last buffer has levels only.
The output itself (keys, column names, note names, numbers with a point) is
the same in every language: scripts read it.

--format csv writes one row per buffer with these columns: frame, time_s,
samples, bins, bin_width_hz, peaks (their number), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (empty for none). --format json writes one JSON document,
{&quot;frames&quot;: [...]}, with an object per buffer (a line each) with the same keys
and peaks as a list of {&quot;hz&quot;, &quot;strength&quot;} (null for none); --format jsonl the
objects alone, one per line (JSON Lines). A file that fails half way still
ends the JSON document, over the buffers read, with &quot;error&quot; saying why: a
script keeps what was read, and the exit status is 2. --summary writes one
line for the whole file instead: duration_s, frames, the most frequent fresh
read-out, the lowest and highest RMS level of a buffer and the highest peak,
in dBFS; then the notes held, as --held-notes lists them. --held-notes writes
the notes the recording holds instead of the buffers, as the plot labels
them (a glide is none): note, midi, start_s, length_s and cents, the median
distance from the note (A4 = 440 Hz); a line, row or object each, or
{&quot;notes&quot;: [...]} in JSON.

--a4 HZ names notes from that A4 instead of 440 Hz (415 to 466: 442 or 443
for many orchestras, 415 for baroque): note and cents, the notes held, and
the plot&apos;s notes and cents.

time is where the buffer starts, in seconds. The read-out is what the
oscilloscope shows: the frequency of the strongest peak, fresh when found in
this buffer, stale when remembered from an earlier one (the window shows it
darker), - and none before any was found; and the smoothed level.

--render DIR also draws the picture the window would show for each buffer,
with the application&apos;s own display code, and writes it into DIR (made when
missing) as frame-000000.png, frame-000001.png, ... (numbered as the frames
above; an existing file of that name is replaced). No display is needed.
  --display oscilloscope|fourier|spectrogram|tuner|level   which picture
                  (oscilloscope); the spectrogram shows the 10 s up to the
                  buffer, the tuner its note, as the window shows them
  --size WxH      its size in pixels (800x600; at most 7680x4320)
  --timebase 2.5ms|250us   the oscilloscope&apos;s time per division (2.5ms)
  --no-labels     without the read-outs and peak labels (the window&apos;s
                  Display &gt; Show Labels, unchecked)
  --every N       every Nth of the chosen buffers, from the first (1)
  --from S, --to S   only buffers that start from S to S seconds, inclusive
A last buffer shorter than 4096 samples is not drawn: the window draws
nothing for it either. The read-outs drawn are those printed.

--plot PICTURE draws the whole file (or the span --from S --to S) as one
picture: PNG, or SVG when the name ends in .svg (a name that ends in another
kind&apos;s extension is refused). At the top the pitch (the pitch_hz above,
every 46 ms, where the sound is voiced and louder than -60 dBFS RMS) on a
musical axis spanning the notes played, a rule and a name for every
semitone where there is room, the line broken at each change of note, and
above each note held its median cents from the note (over 186 ms averages:
vibrato evens out; a glide holds no note). Below it a spectrogram, frequency
up on a logarithmic axis from 20 Hz (decade lines labelled), colour the
level in dBFS (viridis, legend on the right), the same pitch track over it;
then the peak and RMS level in dBFS, on the same time axis, in seconds.
Text is 2.2 % of the picture&apos;s height. With --plot the report is printed
only when --format or --summary asks for it.
  --title TEXT    the picture&apos;s title (the file&apos;s name)
  --size WxH      its size in pixels (1600x900; from 480x270 to 7680x4320)
A long file is reduced to the picture&apos;s width as it is read: memory does not
grow with its length.

Rates other than 44100 Hz are converted with libsoxr at its high quality
(20-bit precision, linear phase); rates from 1000 to 768000 Hz are read,
others refused. The file is read, mixed down and converted
block by block, so memory does not grow with its length; on a terminal,
stderr shows the progress of files longer than ten seconds.

Exit status: 0 on success, 1 for wrong usage, 2 when the file cannot be
analysed (missing, unreadable, empty, not audio) or a picture or plot cannot
be written. The file is never written: a plot named as the file, or as a
device, a named pipe or anything else that is not a regular file, is refused.
</source>
        <translation>Aufruf: tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]
         [--a4 HZ] [--render ORDNER
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size BxH]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         DATEI
       tonescribe-analyse --plot BILD [--title TEXT] [--size BxH] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] DATEI

Analysiert eine Audiodatei genau so, wie Tonescribe analysiert, was es
aufnimmt, und gibt die Spitzentabelle jedes Puffers aus.

DATEI kann alles sein, was libsndfile liest (WAV, FLAC, Ogg, AIFF, ...); - liest
die Standardeingabe (jedes dieser Formate, wenn aus einer Datei umgeleitet), und
eine Pipe wird gelesen, während sie geschrieben wird (aus einer Pipe nur
Formate ohne Springen: WAV, AIFF, AU, W64, Ogg, MP3; nicht FLAC). Die Kanäle
werden zu mono gemittelt, eine andere Abtastrate als 44100 Hz wird umgerechnet,
die Samples werden zu vorzeichenbehafteten 16 Bit, und der Strom wird in Puffer
zu 4096 Samples geschnitten (der letzte kann kürzer sein), die nacheinander
analysiert werden. Für jeden Puffer:

  frame &lt;Index ab 0&gt; samples &lt;Anzahl&gt; bins &lt;Bins&gt; binwidth &lt;Hz je Bin&gt; time &lt;s&gt;
  peak &lt;Frequenz in Hz&gt; &lt;Stärke&gt;      (eine Zeile je Spitze, aufsteigend)
  readout &lt;Hz oder -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale oder none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;Name&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (in derselben Zeile)

Die Messwerte stehen neben den Anzeigen der Anwendung, die sie nicht ändern:
frequency_hz, die stärkste Komponente zwischen den Bins verfeinert (auf 0,1 Hz
genau bei einem gleichbleibenden Sinus); pitch_hz, die Tonhöhe, die das Ohr
hört (YIN: die Periode, mit der sich der Klang wiederholt, auf seinen
Obertönen verfeinert, wo sie zu einer passen; bei jedem Pegel bis -60 dBFS und
darunter, in der richtigen Oktave auch bei schwachem oder fehlendem Grundton;
keine bei Rauschen oder Stille), mit der nächsten Note (A4 = 440 Hz), den Cent
Abstand zu ihr und pitch_confidence (wie deutlich sich der Klang wiederholt,
0 bis 1); peak_dbfs und rms_dbfs, wobei 0 dBFS ein Rechteck mit Vollausschlag
ist und ein Sinus mit Vollausschlag einen RMS von -3,01 dBFS hat. - heißt
keiner; ein kurzer letzter Puffer hat nur Pegel.
Die Ausgabe selbst (Schlüssel, Spaltennamen, Notennamen, Zahlen mit Punkt)
ist in jeder Sprache dieselbe: Skripte lesen sie.

--format csv schreibt eine Zeile je Puffer mit diesen Spalten: frame, time_s,
samples, bins, bin_width_hz, peaks (ihre Anzahl), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (leer für keinen). --format json schreibt ein JSON-Dokument,
{&quot;frames&quot;: [...]}, mit einem Objekt je Puffer (je eine Zeile) mit denselben
Schlüsseln und peaks als Liste von {&quot;hz&quot;, &quot;strength&quot;} (null für keinen);
--format jsonl nur die Objekte, eines je Zeile (JSON Lines). Eine Datei, die
mittendrin scheitert, schließt das JSON-Dokument trotzdem ab, über den
gelesenen Puffern, mit &quot;error&quot;, das den Grund nennt: ein Skript behält, was
gelesen wurde, und der Exit-Status ist 2. --summary schreibt stattdessen eine
Zeile für die ganze Datei: duration_s, frames, die häufigste frische Anzeige,
den niedrigsten und höchsten RMS-Pegel eines Puffers und die höchste Spitze, in
dBFS; danach die gehaltenen Noten, wie --held-notes sie auflistet. --held-notes
schreibt statt der Puffer die Noten, die die Aufnahme hält, wie der Plot sie
beschriftet (ein Glissando ist keine): note, midi, start_s, length_s und cents,
den Median des Abstands zur Note (A4 = 440 Hz); je eine Zeile, Reihe oder ein
Objekt, oder {&quot;notes&quot;: [...]} in JSON.

--a4 HZ benennt Noten nach diesem A4 statt nach 440 Hz (415 bis 466: 442 oder
443 für viele Orchester, 415 für Barock): note und cents, die gehaltenen Noten
und die Noten und Cents des Plots.

time ist der Anfang des Puffers in Sekunden. Die Anzeige ist, was das
Oszilloskop zeigt: die Frequenz der stärksten Spitze, fresh, wenn in diesem
Puffer gefunden, stale, wenn aus einem früheren gemerkt (das Fenster zeigt sie
dunkler), - und none, bevor eine gefunden wurde; und der geglättete Pegel.

--render ORDNER zeichnet für jeden Puffer auch das Bild, das das Fenster zeigen
würde, mit dem eigenen Anzeigecode der Anwendung, und schreibt es in ORDNER
(angelegt, wenn er fehlt) als frame-000000.png, frame-000001.png, ... (nummeriert
wie die Frames oben; eine vorhandene Datei dieses Namens wird ersetzt). Es wird
kein Bildschirm gebraucht.
  --display oscilloscope|fourier|spectrogram|tuner|level   welches Bild
                  (oscilloscope); das Spektrogramm zeigt die 10 s bis zum
                  Puffer, das Stimmgerät seine Note, wie das Fenster sie zeigt
  --size BxH      seine Größe in Pixeln (800x600; höchstens 7680x4320)
  --timebase 2.5ms|250us   die Zeit je Teilung des Oszilloskops (2.5ms)
  --no-labels     ohne die Anzeigen und Spitzenbeschriftungen (im Fenster
                  Anzeige &gt; Beschriftungen anzeigen, abgehakt)
  --every N       jeden N-ten der gewählten Puffer, ab dem ersten (1)
  --from S, --to S   nur Puffer, die von S bis S Sekunden beginnen, einschließlich
Ein letzter Puffer unter 4096 Samples wird nicht gezeichnet: Auch das Fenster
zeichnet für ihn nichts. Die gezeichneten Anzeigen sind die ausgegebenen.

--plot BILD zeichnet die ganze Datei (oder den Zeitraum --from S --to S) als
ein Bild: PNG, oder SVG, wenn der Name auf .svg endet (ein Name mit der Endung
eines anderen Formats wird abgelehnt). Oben die Tonhöhe (pitch_hz wie oben,
alle 46 ms, wo der Klang stimmhaft und lauter als -60 dBFS RMS ist) auf einer
musikalischen Achse über die gespielten Noten, eine Linie und ein Name für
jeden Halbton, wo Platz ist, die Kurve an jedem Notenwechsel unterbrochen, und
über jeder gehaltenen Note ihre mittlere Abweichung in Cent (über 186-ms-Mittel:
Vibrato gleicht sich aus; ein Glissando hält keine Note). Darunter ein
Spektrogramm, Frequenz nach oben auf logarithmischer Achse ab 20 Hz (Dekaden
beschriftet), die Farbe der Pegel in dBFS (viridis, Legende rechts), dieselbe
Tonhöhenkurve darüber; dann Spitzen- und RMS-Pegel in dBFS auf derselben
Zeitachse, in Sekunden. Text ist 2,2 % der Bildhöhe. Mit --plot wird der
Bericht nur ausgegeben, wenn --format oder --summary ihn verlangt.
  --title TEXT    der Titel des Bildes (der Name der Datei)
  --size BxH      seine Größe in Pixeln (1600x900; von 480x270 bis 7680x4320)
Eine lange Datei wird beim Lesen auf die Bildbreite verkleinert: Der Speicher
wächst nicht mit ihrer Länge.

Andere Raten als 44100 Hz werden mit libsoxr in hoher Qualität umgerechnet
(20 Bit Genauigkeit, linearphasig); Raten von 1000 bis 768000 Hz werden
gelesen, andere abgelehnt. Die Datei wird Block für Block gelesen, gemischt und
umgerechnet, sodass der Speicher nicht mit ihrer Länge wächst; auf einem
Terminal zeigt stderr den Fortschritt bei Dateien über zehn Sekunden.

Rückgabewert: 0 bei Erfolg, 1 bei falschem Aufruf, 2, wenn die Datei nicht
analysiert werden kann (fehlend, unlesbar, leer, kein Audio) oder ein Bild
oder Plot nicht geschrieben werden kann. Die Datei wird nie geschrieben: Ein
Plot mit dem Namen der Datei, eines Geräts, einer benannten Pipe oder von etwas
anderem, das keine normale Datei ist, wird abgelehnt.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display nimmt oscilloscope, fourier, spectrogram, tuner oder level, nicht „%1“</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>der Ordner „%1“ für die Bilder kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>der Ordner „%1“ für die Bilder kann nicht angelegt werden: eine Datei hat diesen Namen</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>der Ordner „%1“ für die Bilder kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>das Bild „%1“ kann nicht erzeugt werden (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>das Bild „%1“ kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>der Plot „%1“ kann nicht geschrieben werden: der Ordner „%2“ existiert nicht</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>der Plot „%1“ kann nicht geschrieben werden: „%2“ ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>der Plot „%1“ kann nicht geschrieben werden: der Ordner „%2“ lässt sich nicht öffnen (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>der Plot „%1“ kann nicht geschrieben werden: der Name bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>es ist die Aufnahme, die gerade gelesen wird</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>der Plot wird nicht über „%1“ geschrieben: %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>der Plot „%1“ kann nicht gezeichnet werden: kein Audio im Zeitraum</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>es konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>der Plot „%1“ kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Aufnehmen von</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>Was der Computer abspielt</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (nicht verbunden: bis zur Rückkehr wird der Standardeingang aufgenommen)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>Kein Soundserver gefunden: Die eingebaute virtuelle Soundkarte spielt den Ton</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>ist eine Pipe, keine Aufnahme</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>ist länger als %1 Minuten</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Sägezahn</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rosa Rauschen</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Gleitton, zwei Oktaven hinauf und zurück</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Keine Schwebung</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Schwebung: ein zweiter Ton %1 Hz höher</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Tonfrequenz…</translation>
    </message>
</context>
<context>
    <name>TonescribeResources</name>
    <message>
        <source>Play / Pause</source>
        <translation>Start / Pause</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fourier-Transformation</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Tongenerator</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Oszilloskop                        (Amplitude über der Zeit)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Fourier-Transformation       (Amplitude über der Frequenz)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TunerFrame</name>
    <message>
        <source>%1 Hz   %2 cents</source>
        <translation>%1 Hz   %2 Cent</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Keine Tonhöhe</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Start drücken</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Spitze %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Ton %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Noten, wie sie klingen (C-Instrument)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>B-Instrument</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Es-Instrument</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>F-Instrument</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>%1 Halbtöne höher notiert</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>%1 Halbtöne tiefer notiert</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>%1 = 440 Hz (concert pitch)</source>
        <translation>%1 = 440 Hz (Kammerton)</translation>
    </message>
    <message>
        <source>%1 = 415 Hz (baroque)</source>
        <translation>%1 = 415 Hz (Barock)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>What the computer plays</source>
        <translation>Was der Computer abspielt</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Mikrofon (der Standardeingang)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Kein Soundserver hat geantwortet (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>Die eingebaute virtuelle Soundkarte ist in Gebrauch (%1): Tonescribe nimmt dort seinen eigenen Ton auf.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe: die Eingänge von %1 (%2):</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 hat keinen Eingang namens „%2“; nichts wurde geändert. Seine Eingänge:</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>„tonescribe --help“ zeigt mehr Informationen.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale nimmt 1, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history nimmt eine Zahl von Sekunden zwischen 2 und 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes nimmt letters, german, solfege oder language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input braucht einen Wert: playback, microphone oder den Namen eines Eingangs (tonescribe --list-inputs zeigt sie)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 nimmt das A4, auf das gestimmt wird, in Hz von 415 bis 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose nimmt Bb, Eb, F, C oder Halbtöne von -24 bis 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display nimmt oscilloscope, fourier, spectrogram, tuner oder level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone nimmt die zu spielende Frequenz, in Hz von 10 bis 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform nimmt sine, square, triangle, sawtooth, noise, pink oder sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats nimmt eine Zahl von Hz zwischen 0 und 20</translation>
    </message>
    <message>
        <source>Usage: tonescribe [OPTION]... [FILE]
An audio oscilloscope, spectrum analyser and tone generator for the classroom.
Press Play and watch what the computer plays or hears; the arrow keys switch
the built-in tone on and change its pitch and volume.

Options:
  --input WHAT     what to record, kept for the next start:
                     playback    what the computer plays (the default)
                     microphone  the default input
                     NAME        an input of the sound server (see --list-inputs)
  --display WHAT   the display to start in: oscilloscope (the default),
                   fourier, spectrogram (the last seconds, with the pitch
                   and the notes held), tuner (the note, how many cents
                   off, the pitch and the level) or level (a sound level
                   meter in dB(A), dB(C) or dB(Z), Fast or Slow, with Leq
                   and maximum); the display&apos;s context menu switches
                   between all five
  --history SECONDS  how many seconds the spectrogram shows (2 to 60; 10)
  --notes NAMES    how the window names notes, kept for the next start:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    the same with H for B and B for B flat
                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz
                     language  as the window&apos;s language does (the default)
  --a4 HZ          the A4 to tune to, from 415 to 466 (440), kept for the next
                   start: 442 or 443 for many orchestras, 415 for baroque
  --transpose KEY  name notes as a transposing instrument&apos;s part writes them,
                   kept for the next start: Bb (clarinet, trumpet), Eb (alto
                   saxophone), F (horn), C (as they sound, the default), or
                   semitones from -24 to 24; the context menu&apos;s Tuning
                   changes both
  --tone HZ        play the tone at HZ (10 to 22000, to a tenth) from the start;
                   the arrow keys step on from there
  --waveform WHAT  the tone&apos;s voice, kept for the next start: sine (the
                   default, the one the arrow keys always played), square,
                   triangle, sawtooth (band-limited), noise (white), pink
                   or sweep (two octaves up and back in 10 s)
  --beats HZ       a second tone HZ above the first (0.1 to 20; 0 for none),
                   kept for the next start; the context menu&apos;s Tone chooses
                   the voice, the beats and the frequency too
  --scale N        draw the whole window N times larger (1 to 4), for a
                   projector or the back of the room; lowered, with a line
                   on stderr, where the screen cannot show it whole
  --list-inputs    list the inputs the sound server offers, and exit
  --help           show this help, and exit
  --version        show the version and the libraries in use, and exit
  FILE             a recording to play through the window as if it were
                   recorded: a WAV, FLAC, Ogg or MP3 file, or any other the
                   analyser reads; Pause, Home (to its start) and the context
                   menu&apos;s Loop and Close the recording steer it
Qt&apos;s own options (-platform, -style, -geometry, ...) are passed on to Qt.

Environment:
  TONESCRIBE_AUDIO=pulse|virtual  force the PulseAudio (or PipeWire) server or
                   the built-in virtual sound card; by default the server is
                   used when one answers within two seconds
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  where the window is shown
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language of the window and of
                   these messages (English, German, French, Spanish,
                   Brazilian Portuguese, Norwegian Bokmål, Italian)
The input choice, the note names, the tuning, the tone&apos;s voice and the level
meter&apos;s choices are kept in ~/.config/Quillmere/Tonescribe.conf (Sound/Input,
Display/Notes, Display/A4, Display/Transpose, Tone/Voice, Tone/Beats,
Level/Weighting, Level/Time, and each input&apos;s calibration under
LevelCalibration); the display&apos;s context menu (right-click, the Menu key or
Shift+F10) changes the input (&quot;Record from&quot;), the tuning, the level meter
(and calibrates it: play a known level, type it) and the tone too.
Ctrl+S saves the picture on the display (PNG) or the sound recorded since
Play, at most its last 30 seconds, in whole 4096-sample buffers ending with
the one on the screen (WAV, 16-bit 44100 Hz mono).

Exit status: 0 when all went well, 1 for a wrong option, an input the sound
server does not have, a document that cannot be opened, or when there is no
graphical desktop to show the window on (run it under xvfb-run then).
</source>
        <translation>Aufruf: tonescribe [OPTION]... [DATEI]
Ein Audio-Oszilloskop, Spektrumanalysator und Tongenerator für den Unterricht.
Auf Start drücken und sehen, was der Computer abspielt oder hört; die
Pfeiltasten schalten den eingebauten Ton ein und ändern Tonhöhe und Lautstärke.

Optionen:
  --input WAS      was aufgenommen wird, für den nächsten Start gemerkt:
                     playback    was der Computer abspielt (Standard)
                     microphone  der Standardeingang
                     NAME        ein Eingang des Soundservers
                                 (siehe --list-inputs)
  --display WAS    die Anzeige beim Start: oscilloscope (Standard), fourier,
                   spectrogram (die letzten Sekunden mit Tonhöhe und gehaltenen
                   Noten), tuner (die Note, wie viele Cent daneben, die Tonhöhe
                   und der Pegel) oder level (ein Schallpegelmesser in dB(A),
                   dB(C) oder dB(Z), schnell oder langsam, mit Leq und Maximum);
                   das Kontextmenü der Anzeige wechselt zwischen allen fünf
  --history SEKUNDEN  wie viele Sekunden das Spektrogramm zeigt (2 bis 60; 10)
  --notes NAMEN    wie das Fenster Noten benennt, für den nächsten Start gemerkt:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    wie an deutschen Schulen: C D E F G A H,
                               und B für den Ton zwischen A und H
                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz
                     language  wie in der Sprache des Fensters (Standard)
  --a4 HZ          das A4, auf das gestimmt wird, von 415 bis 466 (440), für
                   den nächsten Start gemerkt: 442 oder 443 für viele
                   Orchester, 415 für Barock
  --transpose TONART  Noten so benennen, wie die Stimme eines transponierenden
                   Instruments sie schreibt, für den nächsten Start gemerkt: Bb
                   (Klarinette, Trompete), Eb (Altsaxophon), F (Horn), C (wie
                   sie klingen, die Voreinstellung) oder Halbtöne von -24 bis
                   24; „Stimmung“ im Kontextmenü ändert beides
  --tone HZ        den Ton von Anfang an mit HZ spielen (10 bis 22000, auf ein
                   Zehntel); die Pfeiltasten gehen von dort aus weiter
  --waveform WAS   die Klangform des Tons, für den nächsten Start gemerkt: sine
                   (Standard, die, die die Pfeiltasten immer spielten), square,
                   triangle, sawtooth (bandbegrenzt), noise (weiß), pink oder
                   sweep (zwei Oktaven hinauf und zurück in 10 s)
  --beats HZ       ein zweiter Ton HZ über dem ersten (0,1 bis 20; 0 für
                   keinen), für den nächsten Start gemerkt; „Ton“ im Kontextmenü
                   wählt Klangform, Schwebung und Frequenz ebenfalls
  --scale N        das ganze Fenster N-mal größer zeichnen (1 bis 4), für
                   Beamer oder die hinterste Reihe; verkleinert, mit einer
                   Zeile auf stderr, wo der Bildschirm es nicht ganz zeigen kann
  --list-inputs    die Eingänge des Soundservers auflisten und beenden
  --help           diese Hilfe zeigen und beenden
  --version        die Version und die verwendeten Bibliotheken zeigen und
                   beenden
  DATEI            eine Aufnahme, die im Fenster abgespielt wird, als würde sie
                   aufgenommen: eine WAV-, FLAC-, Ogg- oder MP3-Datei oder jede
                   andere, die der Analysator liest; Pause, Pos1 (an den Anfang)
                   und im Kontextmenü Wiederholen und Schließen steuern sie
Qts eigene Optionen (-platform, -style, -geometry, ...) gehen an Qt weiter.

Umgebung:
  TONESCRIBE_AUDIO=pulse|virtual  den PulseAudio- (oder PipeWire-)Server oder
                   die eingebaute virtuelle Soundkarte erzwingen; sonst wird
                   der Server genutzt, wenn er binnen zwei Sekunden antwortet
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  wo das Fenster erscheint
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  die Sprache des Fensters und dieser
                   Meldungen (Englisch, Deutsch, Französisch, Spanisch,
                   brasilianisches Portugiesisch, Norwegisch Bokmål, Italienisch)
Die Wahl des Eingangs, die Notennamen, die Stimmung, die Klangform des Tons und
die Wahl des Pegelmessers werden in ~/.config/Quillmere/Tonescribe.conf gemerkt
(Sound/Input, Display/Notes, Display/A4, Display/Transpose, Tone/Voice,
Tone/Beats, Level/Weighting, Level/Time und die Kalibrierung jedes Eingangs
unter LevelCalibration); das Kontextmenü der Anzeige (Rechtsklick, die
Menütaste oder Umschalt+F10) ändert den Eingang („Aufnehmen von“), die
Stimmung, den Pegelmesser (und kalibriert ihn: einen bekannten Pegel spielen,
ihn eingeben) und den Ton ebenfalls.
Strg+S speichert das Bild der Anzeige (PNG) oder den seit Start aufgenommenen
Ton, höchstens die letzten 30 Sekunden, in ganzen Puffern zu 4096 Samples bis
zu dem, der gerade angezeigt wird (WAV, 16 Bit, 44100 Hz, mono).

Rückgabewert: 0, wenn alles geklappt hat, 1 bei einer falschen Option, einem
Eingang, den der Soundserver nicht hat, einem Dokument, das sich nicht öffnen
lässt, oder wenn es keinen grafischen Desktop für das Fenster gibt (dann unter
xvfb-run starten).
</translation>
    </message>
</context>
</TS>

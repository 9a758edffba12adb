<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>kan ikke skrive utdata (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>kan ikke tegne bilder: ingen hel buffer av %1 starter i tidsrommet</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan ikke leses: %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>et rør: venter på at lyd skrives inn i det</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>har en samplingsfrekvens på %1 Hz; frekvenser fra %2 til %3 Hz kan leses</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>ikke lyd som kan leses fra et rør (et rør bærer bare formater som ikke trenger søking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile sier: %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>ikke en lydfil som kan leses (libsndfile sier: %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>har ingen kanaler eller ingen samplingsfrekvens</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>kan ikke leses til slutten (libsndfile sier: %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>inneholder ingen lydsampler</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>er en mappe, ikke en lydfil</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>er en enhet eller socket, ikke en lydfil</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>Det er ikke en vanlig fil (et rør, en socket eller en enhet)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>Kan ikke åpne «%1»:
%2.</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Flere menyer</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Klarte ikke å lage et tomt dokument.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>med --scale %1 får ikke hele visningen plass på denne skjermen; den tegnes med --scale %2</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fouriertransformasjon</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Feil: kan ikke velge opptaksenheten WAVEOUT</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>Kan ikke åpne inngangsenheten WAVE In!</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>FEIL: kan ikke tildele minne til WAVE-bufferen!
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>Feil ved klargjøring av WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>Feil ved klargjøring av WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>Feil ved køing av WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>Feil ved køing av WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>Feil ved start av opptaket! -- %1
</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stemmeapparat</translation>
    </message>
    <message>
        <source>Picture (PNG)</source>
        <translation>Bilde (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Lyd (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>Kunne ikke lagre %1: Tonescribe lagrer bilder som PNG, JPEG eller BMP og lyd som WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Det finnes ikke noe bilde å lagre ennå: trykk først på Start.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Ingenting er tatt opp ennå: trykk først på Start.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>Kunne ikke lagre %1: bildet kunne ikke lages som %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kunne ikke lagre %1: %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lydnivå</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>Kan ikke åpne «%1» som et opptak:
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>ingen lydutgang: opptaket spilles i visningene, uten lyd</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>«%2» kan bare spilles av til %1: filen %3.</translation>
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
        <translation>Kopier bilde</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fouriertransformasjon</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stemmeapparat</translation>
    </message>
    <message>
        <source>Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: what the computer plays, the microphone or another input</source>
        <translation>Høyreklikk her (eller trykk Shift+F10) for Start / Pause og for å velge hva som tas opp: det datamaskinen spiller, mikrofonen eller en annen inngang</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lydnivå</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Kalibrer nivået</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>Nivåvisningen viser nå %1 fra %2.
Spill inn en lyd med kjent nivå (en kalibrators 94 dB ved 1 kHz, eller det en lydnivåmåler ved siden av mikrofonen viser) og skriv inn det nivået, i dB SPL:</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Det er ennå ikke noe nivå å kalibrere fra: trykk på Start, spill lyden med kjent nivå inn i inngangen, og kalibrer mens den lyder.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Tonefrekvens</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>Frekvensen som skal spilles, fra 10 til 22000 Hz:</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Åpne et opptak…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Spill opptaket i sløyfe</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Lukk opptaket</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Flere knapper</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Verktøylinje</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>X-skjermen «%1» kan ikke nås</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>det finnes ikke noe grafisk skrivebord (verken DISPLAY eller WAYLAND_DISPLAY er satt)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Det trenger et grafisk skrivebord; for å kjøre det uten, start det i en virtuell X-tjener: xvfb-run %2</translation>
    </message>
</context>
<context>
    <name>DisplayDescription</name>
    <message>
        <source>%1 in tune</source>
        <translation>%1 stemt</translation>
    </message>
    <message>
        <source>%1 plus %2 cent</source>
        <translation>%1 pluss %2 cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 pluss %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cent</source>
        <translation>%1 minus %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cents</source>
        <translation>%1 minus %2 cent</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>, paused</source>
        <translation>, på pause</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Ingen tonehøyde</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Ingenting tatt opp ennå</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>stemt</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 cent for høyt</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 cent for høyt</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 cent for lavt</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 cent for lavt</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Holder %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Sist holdt: %1, for %2 siden</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Ingen tone holdt de siste %1 sekundene</translation>
    </message>
    <message>
        <source>Fourier transform</source>
        <translation>Fouriertransformasjon</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Stemmeapparat</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Ingen topper</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Sterkeste topper %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Tonehøyde %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>nivå %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Ingen frekvens, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Frekvens %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>B-instrument</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Ess-instrument</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>F-instrument</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>skrevet %1 halvtoner opp</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>skrevet %1 halvtoner ned</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stillhet</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsom</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rask</translation>
    </message>
    <message>
        <source>%1 decibels %2, %3; equivalent %4</source>
        <translation>%1 desibel %2, %3; ekvivalent %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 desibel %2 i forhold til full skala, %3; ekvivalent %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lydnivå</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1; %2 ved %3 av %4</translation>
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
        <translation>per rute</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>an audio oscilloscope designed for use in schools</source>
        <translation>et lydoscilloskop laget for skolen</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>klikk på Start for å starte visningen</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Page Up/Down endrer tidsbasen</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>piltastene endrer tonehøyde og volum på signalgeneratoren</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>eller koble til en mikrofon eller spill av en mediefil</translation>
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
        <translation>Trykk på Start</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stillhet</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsom</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rask</translation>
    </message>
    <message>
        <source>Leq %1</source>
        <translation>Leq %1</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Maks %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Kalibrert for %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>I forhold til full skala</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Lydnivåmåler</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>A-veid, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>C-veid, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Uveid, dB(Z)</translation>
    </message>
    <message>
        <source>Fast (125 ms)</source>
        <translation>Rask (125 ms)</translation>
    </message>
    <message>
        <source>Slow (1 s)</source>
        <translation>Langsom (1 s)</translation>
    </message>
    <message>
        <source>Calibrate to a known level…</source>
        <translation>Kalibrer mot et kjent nivå…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Glem kalibreringen av denne inngangen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size tar BREDDExHØYDE i piksler, fra 1x1 til 7680x4320, ikke «%1»</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase tar 2.5ms eller 250us, ikke «%1»</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every tar et heltall på 1 eller mer, ikke «%1»</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 tar sekunder (0 eller mer), ikke «%2»</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 velger bilder: det trengs --render MAPPE</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 velger bilder: det trengs --render MAPPE eller --plot BILDE</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title gir plottet et navn: det trengs --plot BILDE</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size for --plot tar minst %1, ikke %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from kommer etter --to: ingen buffer ville bli tegnet</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot skriver PNG eller SVG, ikke «%1»: la bildenavnet slutte på .png eller .svg</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>bare én FIL kan oppgis</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format tar text, csv, json eller jsonl, ikke «%1»</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot tar bildet som skal skrives (.png eller .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render tar mappen bildene skal skrives i</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukjent valg «%1»</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary lister de holdte tonene med sammendraget, --held-notes alene: oppgi én</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 tar A4 tonene navngis etter, i Hz fra 415 til 466, ikke «%1»</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>denne utgaven av analysatoren skriver ikke SVG-bilder: la bildets navn slutte på .png</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate tar nivået i dB SPL som 0 dBFS tilsvarer, fra 1 til 200, ikke «%1»</translation>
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
        <translation>Lydnivåer: hver buffers RMS-nivå gjennom A- og C-frekvensveiingen til en
lydnivåmåler (IEC 61672-1), rms_a_dbfs og rms_c_dbfs, følger etter
pitch_confidence (på measures-linjen, som de to siste CSV-kolonnene, som nøkler
i JSON). Sammendraget legger til laeq_dbfs, det A-veide ekvivalentnivået for
hele filen, og lafmax_dbfs, dens høyeste A-veide nivå med tidsveiingen Fast
(125 ms). --calibrate DB gir dem i dB SPL i stedet, og navnene deres slutter på
_dbspl: DB er nivået i dB SPL som 0 dBFS tilsvarer, slik en kalibrator eller en
lydnivåmåler ved siden av mikrofonen viser det.</translation>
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
        <translation>bruk: tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]
         [--a4 HZ] [--render MAPPE
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size BxH]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         FIL
       tonescribe-analyse --plot BILDE [--title TEKST] [--size BxH] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] FIL

Analyserer en lydfil nøyaktig slik Tonescribe analyserer det den tar opp, og
skriver ut topptabellen for hver buffer.

FIL kan være alt libsndfile leser (WAV, FLAC, Ogg, AIFF, ...); - leser
standard inn (hvilket som helst av disse formatene når den er omdirigert fra en
fil), og et rør leses mens det skrives (fra et rør bare formater som ikke
trenger søking: WAV, AIFF, AU, W64, Ogg, MP3; ikke FLAC). Kanalene midles til
mono, en annen samplingsfrekvens enn 44100 Hz regnes om, samplene blir 16-bits
med fortegn, og strømmen deles i buffere på 4096 sampler (den siste kan være
kortere), som analyseres etter hverandre. For hver buffer:

  frame &lt;indeks fra 0&gt; samples &lt;antall&gt; bins &lt;bins&gt; binwidth &lt;Hz per bin&gt; time &lt;s&gt;
  peak &lt;frekvens i Hz&gt; &lt;styrke&gt;      (én linje per topp, stigende)
  readout &lt;Hz eller -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale eller none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;navn&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (på samme linje)

Målingene kommer i tillegg til programmets avlesninger, som de ikke endrer:
frequency_hz, den sterkeste komponenten forfinet mellom bins (innen 0,1 Hz for
en jevn sinus); pitch_hz, tonehøyden øret hører (YIN: perioden lyden gjentar
seg med, forfinet på overtonene der de passer til én; på ethvert nivå ned til
-60 dBFS og under, i riktig oktav også når grunntonen er svak eller mangler;
ingen for støy eller stillhet), med nærmeste tone (A4 = 440 Hz), avviket i cent
og pitch_confidence (hvor tydelig lyden gjentar seg, 0 til 1); peak_dbfs og
rms_dbfs, der 0 dBFS er en firkantbølge med fullt utslag og en sinus med fullt
utslag har en RMS på -3,01 dBFS. - betyr ingen; en kort siste buffer har bare
nivåer.
Selve utdataene (nøkler, kolonnenavn, tonenavn, tall med punktum) er de samme
på alle språk: skript leser dem.

--format csv skriver én rad per buffer med disse kolonnene: frame, time_s,
samples, bins, bin_width_hz, peaks (antallet), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (tom for ingen). --format json skriver ett JSON-dokument,
{&quot;frames&quot;: [...]}, med ett objekt per buffer (én linje hver) med de samme
nøklene og peaks som en liste av {&quot;hz&quot;, &quot;strength&quot;} (null for ingen); --format
jsonl bare objektene, ett per linje (JSON Lines). En fil som feiler halvveis,
avslutter likevel JSON-dokumentet, med bufferne som ble lest og &quot;error&quot; som
sier hvorfor: et skript beholder det som ble lest, og avslutningsstatusen er 2.
--summary skriver i stedet én linje for hele filen: duration_s, frames, den
vanligste ferske avlesningen, det laveste og høyeste RMS-nivået i en buffer og
den høyeste toppen, i dBFS; deretter de holdte tonene, slik --held-notes lister
dem. --held-notes skriver tonene opptaket holder i stedet for bufferne, slik
plottet merker dem (en glissando er ingen): note, midi, start_s, length_s og
cents, medianavstanden fra tonen (A4 = 440 Hz); én linje, rad eller ett objekt
hver, eller {&quot;notes&quot;: [...]} i JSON.

--a4 HZ navngir toner etter denne A4 i stedet for 440 Hz (415 til 466: 442
eller 443 for mange orkestre, 415 for barokk): note og cents, tonene som
holdes, og plottets toner og cents.

time er der bufferen starter, i sekunder. Avlesningen er det oscilloskopet
viser: frekvensen til den sterkeste toppen, fresh når den er funnet i denne
bufferen, stale når den huskes fra en tidligere (vinduet viser den mørkere),
- og none før noen er funnet; og det glattede nivået.

--render MAPPE tegner også bildet vinduet ville vist for hver buffer, med
programmets egen visningskode, og skriver det i MAPPE (lages hvis den mangler)
som frame-000000.png, frame-000001.png, ... (nummerert som rammene over; en
eksisterende fil med det navnet erstattes). Ingen skjerm trengs.
  --display oscilloscope|fourier|spectrogram|tuner|level   hvilket bilde
                  (oscilloscope); spektrogrammet viser de 10 s fram til
                  bufferen, stemmeapparatet tonen, slik vinduet viser dem
  --size BxH      størrelsen i piksler (800x600; høyst 7680x4320)
  --timebase 2.5ms|250us   oscilloskopets tid per rute (2.5ms)
  --no-labels     uten avlesningene og toppetikettene (i vinduet Visning &gt;
                  Vis etiketter, uten hake)
  --every N       hver N-te av de valgte bufferne, fra den første (1)
  --from S, --to S   bare buffere som starter fra S til S sekunder, begge med
Den siste bufferen tegnes ikke hvis den er kortere enn 4096 sampler: vinduet
tegner heller ikke noe for den. Avlesningene som tegnes, er de som skrives ut.

--plot BILDE tegner hele filen (eller tidsrommet --from S --to S) som ett
bilde: PNG, eller SVG når navnet slutter på .svg (et navn som slutter på et
annet formats filetternavn, avvises). Øverst tonehøyden (pitch_hz over, hvert
46. ms, der lyden er stemt og sterkere enn -60 dBFS RMS) på en musikalsk akse
som spenner over tonene som spilles, en linje og et navn for hver halvtone der
det er plass, kurven brutt ved hvert toneskifte, og over hver holdt tone det
midlere avviket i cent (over 186 ms-gjennomsnitt: vibrato jevnes ut; en
glissando holder ingen tone). Under den et spektrogram, frekvensen oppover på
en logaritmisk akse fra 20 Hz (dekader merket), fargen nivået i dBFS (viridis,
forklaring til høyre), den samme tonehøydekurven over; så topp- og RMS-nivået
i dBFS, på samme tidsakse, i sekunder. Teksten er 2,2 % av bildets høyde. Med
--plot skrives rapporten bare ut når --format eller --summary ber om den.
  --title TEKST   bildets tittel (filens navn)
  --size BxH      størrelsen i piksler (1600x900; fra 480x270 til 7680x4320)
En lang fil reduseres til bildets bredde mens den leses: minnet vokser ikke
med lengden.

Andre frekvenser enn 44100 Hz regnes om med libsoxr i høy kvalitet (20 bits
presisjon, lineær fase); frekvenser fra 1000 til 768000 Hz leses, andre
avvises. Filen leses, mikses ned og regnes om blokk for blokk, så minnet ikke
vokser med lengden; på en terminal viser stderr framdriften for filer som er
lengre enn ti sekunder.

Avslutningsstatus: 0 når alt gikk bra, 1 for feil bruk, 2 når filen ikke kan
analyseres (mangler, ulesbar, tom, ikke lyd) eller et bilde eller plott ikke
kan skrives. Filen skrives aldri: et plott med filens navn, eller navnet på en
enhet, et navngitt rør eller noe annet som ikke er en vanlig fil, avvises.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display tar oscilloscope, fourier, spectrogram, tuner eller level, ikke «%1»</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>kan ikke lage mappen «%1» for bildene (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>kan ikke lage mappen «%1» for bildene: en fil har det navnet</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>kan ikke åpne mappen «%1» for bildene (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>kan ikke lage bildet «%1» (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>kan ikke skrive bildet «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>kan ikke skrive plottet «%1»: mappen «%2» finnes ikke</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>kan ikke skrive plottet «%1»: «%2» er ikke en mappe</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>kan ikke skrive plottet «%1»: mappen «%2» kan ikke åpnes (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>kan ikke skrive plottet «%1»: navnet er en mappe</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>det er opptaket som leses</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>skriver ikke plottet over «%1»: %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>kan ikke tegne plottet «%1»: ingen lyd i tidsrommet</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>det kunne ikke kodes</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>kan ikke skrive plottet «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Ta opp fra</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>Det datamaskinen spiller</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (ikke tilkoblet: standardinngangen tas opp til den er tilbake)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>Fant ingen lydtjener: det innebygde virtuelle lydkortet spiller tonen</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>er et rør, ikke et opptak</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>er lengre enn %1 minutter</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Firkant</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trekant</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Sagtann</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Hvit støy</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rosa støy</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Sveip, to oktaver opp og tilbake</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Ingen svevning</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Svevning: en tone til %1 Hz over</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Tonefrekvens…</translation>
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
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Fouriertransformasjon</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Vis etiketter</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Signalgenerator</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visning</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Oscilloskop                        (amplitude over tid)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Fouriertransformasjon       (amplitude over frekvens)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
</context>
<context>
    <name>TunerFrame</name>
    <message>
        <source>%1 Hz   %2 cents</source>
        <translation>%1 Hz   %2 cent</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Ingen tonehøyde</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Trykk på Start</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Topp %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stillhet</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Tone %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Stemming</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Toner slik de klinger (C-instrument)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>B-instrument</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Ess-instrument</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>F-instrument</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>Skrevet %1 halvtoner opp</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>Skrevet %1 halvtoner ned</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>%1 = 440 Hz (concert pitch)</source>
        <translation>%1 = 440 Hz (kammertone)</translation>
    </message>
    <message>
        <source>%1 = 415 Hz (baroque)</source>
        <translation>%1 = 415 Hz (barokk)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>What the computer plays</source>
        <translation>Det datamaskinen spiller</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Mikrofon (standardinngangen)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Ingen lydtjener svarte (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>Det innebygde virtuelle lydkortet er i bruk (%1): Tonescribe tar opp sin egen tone der.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe: inngangene til %1 (%2):</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 har ingen inngang som heter «%2»; ingenting ble endret. Inngangene:</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>Prøv «tonescribe --help» for mer informasjon.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale tar 1, 2, 3 eller 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history tar et antall sekunder fra 2 til 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes tar letters, german, solfege eller language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input trenger en verdi: playback, microphone eller navnet på en inngang (tonescribe --list-inputs viser dem)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukjent valg «%1»</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 tar A4 det stemmes etter, i Hz fra 415 til 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose tar Bb, Eb, F, C eller halvtoner fra -24 til 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display tar oscilloscope, fourier, spectrogram, tuner eller level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone tar frekvensen som skal spilles, i Hz fra 10 til 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform tar sine, square, triangle, sawtooth, noise, pink eller sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats tar et antall Hz fra 0 til 20</translation>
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
        <translation>Bruk: tonescribe [VALG]... [FIL]
Et lydoscilloskop, en spektrumanalysator og en tonegenerator for
klasserommet. Trykk på Start og se det datamaskinen spiller eller hører;
piltastene slår på den innebygde tonen og endrer tonehøyde og volum.

Valg:
  --input HVA      hva som tas opp, huskes til neste start:
                     playback    det datamaskinen spiller (standard)
                     microphone  standardinngangen
                     NAVN        en inngang på lydtjeneren (se --list-inputs)
  --display HVA    visningen ved start: oscilloscope (standard), fourier,
                   spectrogram (de siste sekundene, med tonehøyden og tonene som
                   holdes), tuner (tonen, hvor mange cent den er unna,
                   tonehøyden og nivået) eller level (en lydnivåmåler i dB(A),
                   dB(C) eller dB(Z), rask eller langsom, med Leq og maksimum);
                   visningens hurtigmeny bytter mellom alle fem
  --history SEKUNDER  hvor mange sekunder spektrogrammet viser (2 til 60; 10)
  --notes NAVN     hvordan vinduet navngir toner, huskes til neste start:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    som i norske skoler: C D E F G A H, og B for
                               tonen mellom A og H
                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz
                     language  slik vinduets språk gjør (standard)
  --a4 HZ          A4 det stemmes etter, fra 415 til 466 (440), huskes til
                   neste start: 442 eller 443 for mange orkestre, 415 for
                   barokk
  --transpose TONEART  navngi toner slik stemmen til et transponerende
                   instrument skriver dem, huskes til neste start: Bb
                   (klarinett, trompet), Eb (altsaksofon), F (horn), C (slik de
                   klinger, standard) eller halvtoner fra -24 til 24;
                   «Stemming» i hurtigmenyen endrer begge
  --tone HZ        spill tonen på HZ (10 til 22000, med en tidel) fra start;
                   piltastene går videre derfra
  --waveform HVA   tonens form, husket til neste start: sine (standard, den
                   piltastene alltid har spilt), square, triangle, sawtooth
                   (båndbegrenset), noise (hvit), pink eller sweep (to oktaver
                   opp og tilbake på 10 s)
  --beats HZ       en tone til HZ over den første (0,1 til 20; 0 for ingen),
                   husket til neste start; «Tone» i hurtigmenyen velger også
                   form, svevning og frekvens
  --scale N        tegn hele vinduet N ganger større (1 til 4), for en
                   prosjektor eller bakerste rad; senkes, med en linje på
                   stderr, der skjermen ikke kan vise det helt
  --list-inputs    vis inngangene lydtjeneren tilbyr, og avslutt
  --help           vis denne hjelpen, og avslutt
  --version        vis versjonen og bibliotekene som brukes, og avslutt
  FIL              et opptak som spilles av i vinduet som om det ble tatt opp:
                   en WAV-, FLAC-, Ogg- eller MP3-fil, eller en annen som
                   analysatoren leser; Pause, Home (til starten) og
                   hurtigmenyens sløyfe og lukking styrer det
Qts egne valg (-platform, -style, -geometry, ...) sendes videre til Qt.

Miljø:
  TONESCRIBE_AUDIO=pulse|virtual  tving fram PulseAudio- (eller PipeWire-)
                   tjeneren eller det innebygde virtuelle lydkortet; som
                   standard brukes tjeneren når den svarer innen to sekunder
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  hvor vinduet vises
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  språket i vinduet og i disse
                   meldingene (engelsk, tysk, fransk, spansk, brasiliansk
                   portugisisk, norsk bokmål, italiensk)
Valget av inngang, notenavnene, stemmingen, tonens form og lydnivåmålerens valg
huskes i ~/.config/Quillmere/Tonescribe.conf (Sound/Input, Display/Notes,
Display/A4, Display/Transpose, Tone/Voice, Tone/Beats, Level/Weighting,
Level/Time, og hver inngangs kalibrering under LevelCalibration); visningens
hurtigmeny (høyreklikk, Meny-tasten eller Shift+F10) endrer også inngangen («Ta
opp fra»), stemmingen, lydnivåmåleren (og kalibrerer den: spill et kjent nivå,
skriv det inn) og tonen.
Ctrl+S lagrer bildet i visningen (PNG) eller lyden som er tatt opp siden
Start, høyst de siste 30 sekundene, i hele buffere på 4096 sampler fram til
den som vises (WAV, 16 bit, 44100 Hz, mono).

Avslutningsstatus: 0 når alt gikk bra, 1 for et feil valg, en inngang
lydtjeneren ikke har, et dokument som ikke kan åpnes, eller når det ikke finnes
noe grafisk skrivebord å vise vinduet på (kjør det da under xvfb-run).
</translation>
    </message>
</context>
</TS>

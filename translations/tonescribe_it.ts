<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>impossibile scrivere l&apos;output (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>impossibile disegnare immagini: nessun buffer completo di %1 inizia nell&apos;intervallo</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>una pipe: in attesa che vi venga scritto dell&apos;audio</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>ha una frequenza di campionamento di %1 Hz; si possono leggere frequenze da %2 a %3 Hz</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>non è audio leggibile da una pipe (una pipe trasporta solo formati che non richiedono spostamenti: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>non è un file audio leggibile (libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>non ha canali o non ha frequenza di campionamento</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>non può essere letto fino alla fine (libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>non contiene campioni audio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>è una cartella, non un file audio</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>è un dispositivo o un socket, non un file audio</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>È una cartella, non un file</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>Non è un file normale (una pipe, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>Impossibile aprire «%1»:
%2.</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Altri menu</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossibile creare un documento vuoto.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>con --scale %1 questo schermo non può mostrare tutta la visualizzazione; viene disegnata con --scale %2</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Trasformata di Fourier</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Errore: impossibile impostare il dispositivo di registrazione WAVEOUT</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>Impossibile aprire il dispositivo di ingresso WAVE!</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>ERRORE: impossibile allocare memoria per il buffer WAVE!
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>Errore nella preparazione di WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>Errore nella preparazione di WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>Errore nell&apos;accodamento di WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>Errore nell&apos;accodamento di WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>Errore all&apos;avvio della registrazione! -- %1
</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordatore</translation>
    </message>
    <message>
        <source>Picture (PNG)</source>
        <translation>Immagine (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Suono (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>Impossibile salvare %1: Tonescribe salva le immagini come PNG, JPEG o BMP e i suoni come WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Non c&apos;è ancora un&apos;immagine da salvare: premi prima Avvia.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Non è stato ancora registrato nulla: premi prima Avvia.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>Impossibile salvare %1: non è stato possibile creare l&apos;immagine come %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello sonoro</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>Impossibile aprire «%1» come registrazione:
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>nessuna uscita audio: la registrazione scorre nelle visualizzazioni, in silenzio</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>Si può riprodurre «%2» solo fino a %1: il file %3.</translation>
    </message>
</context>
<context>
    <name>CTonescribeView</name>
    <message>
        <source>Play / Pause</source>
        <translation>Avvia / Pausa</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Trasformata di Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordatore</translation>
    </message>
    <message>
        <source>Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: what the computer plays, the microphone or another input</source>
        <translation>Fai clic destro qui (o premi Maiusc+F10) per Avvia / Pausa e per scegliere cosa registrare: ciò che riproduce il computer, il microfono o un altro ingresso</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello sonoro</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Calibrare il livello</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>Il display del livello indica ora %1 da %2.
Fai entrare un suono di livello noto (i 94 dB a 1 kHz di un calibratore, o la lettura di un fonometro accanto al microfono) e scrivi quel livello, in dB SPL:</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Non c&apos;è ancora un livello da cui calibrare: premi Avvia, fai entrare il suono di livello noto e calibra mentre suona.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Frequenza del tono</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>La frequenza da suonare, da 10 a 22000 Hz:</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Apri una registrazione…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Ripeti la registrazione</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Chiudi la registrazione</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Altri pulsanti</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>il display X «%1» non è raggiungibile</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>non c&apos;è un desktop grafico (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Serve un desktop grafico; per usarlo senza, avvialo in un server X virtuale: xvfb-run %2</translation>
    </message>
</context>
<context>
    <name>DisplayDescription</name>
    <message>
        <source>%1 in tune</source>
        <translation>%1 intonato</translation>
    </message>
    <message>
        <source>%1 plus %2 cent</source>
        <translation>%1 più %2 cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 più %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cent</source>
        <translation>%1 meno %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cents</source>
        <translation>%1 meno %2 cent</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>, paused</source>
        <translation>, in pausa</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Nessuna altezza</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Ancora nulla registrato</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>intonato</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 cent crescente</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 cent crescente</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 cent calante</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 cent calante</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Nota tenuta: %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Ultima nota tenuta: %1, %2 fa</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Nessuna nota tenuta negli ultimi %1 secondi</translation>
    </message>
    <message>
        <source>Fourier transform</source>
        <translation>Trasformata di Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spettrogramma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordatore</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Nessun picco</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Picchi più forti %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Altezza %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>livello %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Nessuna frequenza, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Frequenza %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>strumento in si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>strumento in mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>strumento in fa</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>scritto %1 semitoni sopra</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>scritto %1 semitoni sotto</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapida</translation>
    </message>
    <message>
        <source>%1 decibels %2, %3; equivalent %4</source>
        <translation>%1 decibel %2, %3; equivalente %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 decibel %2 rispetto al fondo scala, %3; equivalente %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello sonoro</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1; %2 a %3 di %4</translation>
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
        <translation>per div.</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>an audio oscilloscope designed for use in schools</source>
        <translation>un oscilloscopio audio pensato per la scuola</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>fai clic su Avvia per iniziare</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Pag su/giù cambiano la base dei tempi</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>le frecce cambiano altezza e volume del generatore</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>oppure collega un microfono o riproduci un file</translation>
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
        <translation>Premi Avvia</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Leq %1</source>
        <translation>Leq %1</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Calibrato per %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>Rispetto al fondo scala</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Fonometro</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>Ponderato A, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>Ponderato C, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Non ponderato, dB(Z)</translation>
    </message>
    <message>
        <source>Fast (125 ms)</source>
        <translation>Rapida (125 ms)</translation>
    </message>
    <message>
        <source>Slow (1 s)</source>
        <translation>Lenta (1 s)</translation>
    </message>
    <message>
        <source>Calibrate to a known level…</source>
        <translation>Calibrare su un livello noto…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Dimenticare la calibrazione di questo ingresso</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size accetta LARGHEZZAxALTEZZA in pixel, da 1x1 a 7680x4320, non «%1»</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase accetta 2.5ms o 250us, non «%1»</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every accetta un numero intero da 1 in su, non «%1»</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 accetta secondi (0 o più), non «%2»</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 sceglie immagini: serve --render CARTELLA</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 sceglie immagini: serve --render CARTELLA o --plot IMMAGINE</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title dà il nome al grafico: serve --plot IMMAGINE</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size per --plot accetta almeno %1, non %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from viene dopo --to: non verrebbe disegnato alcun buffer</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot scrive PNG o SVG, non «%1»: termina il nome dell&apos;immagine con .png o .svg</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>si può indicare un solo FILE</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format accetta text, csv, json o jsonl, non «%1»</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot accetta l&apos;immagine da scrivere (.png o .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render accetta la cartella in cui scrivere le immagini</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary elenca le note tenute con il riepilogo, --held-notes da sole: indicane una</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 accetta il La3 (A4) da cui chiamare le note, in Hz da 415 a 466, non «%1»</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>questa versione dell&apos;analizzatore non scrive immagini SVG: termina il nome dell&apos;immagine in .png</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate accetta il livello in dB SPL a cui corrisponde 0 dBFS, da 1 a 200, non «%1»</translation>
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
        <translation>Livelli sonori: il livello RMS di ogni buffer attraverso le ponderazioni in
frequenza A e C di un fonometro (IEC 61672-1), rms_a_dbfs e rms_c_dbfs, segue
pitch_confidence (nella riga measures, come ultime due colonne CSV, come chiavi
in JSON). Il riepilogo aggiunge laeq_dbfs, il livello equivalente ponderato A
dell&apos;intero file, e lafmax_dbfs, il suo livello ponderato A più alto con la
ponderazione temporale Fast (125 ms). --calibrate DB li dà invece in dB SPL, e
i loro nomi finiscono in _dbspl: DB è il livello in dB SPL a cui corrisponde
0 dBFS, come lo mostra un calibratore o un fonometro accanto al microfono.</translation>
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
        <translation>uso: tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]
         [--a4 HZ] [--render CARTELLA
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size LxA]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         FILE
       tonescribe-analyse --plot IMMAGINE [--title TESTO] [--size LxA] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] FILE

Analizza un file audio esattamente come Tonescribe analizza ciò che registra e
stampa la tabella dei picchi di ogni buffer.

FILE può essere qualsiasi cosa legga libsndfile (WAV, FLAC, Ogg, AIFF, ...); -
legge lo standard input (uno qualsiasi di questi formati se rediretto da un
file), e una pipe viene letta mentre viene scritta (da una pipe, i formati che
non richiedono spostamenti: WAV, AIFF, AU, W64, Ogg, MP3; non FLAC). I canali
vengono mediati in mono, una frequenza di campionamento diversa da 44100 Hz
viene convertita, i campioni diventano interi a 16 bit con segno, e il flusso
viene diviso in buffer di 4096 campioni (l&apos;ultimo può essere più corto),
analizzati uno dopo l&apos;altro. Per ogni buffer:

  frame &lt;indice da 0&gt; samples &lt;numero&gt; bins &lt;bin&gt; binwidth &lt;Hz per bin&gt; time &lt;s&gt;
  peak &lt;frequenza in Hz&gt; &lt;intensità&gt;      (una riga per picco, crescente)
  readout &lt;Hz o -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale o none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;nome&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (sulla stessa riga)

Le misure affiancano le letture dell&apos;applicazione, che non cambiano:
frequency_hz, la componente più forte affinata tra i bin (entro 0,1 Hz per un
seno stabile); pitch_hz, l&apos;altezza che l&apos;orecchio sente (YIN: il periodo con
cui il suono si ripete, affinato sulle sue armoniche quando combaciano; a
qualsiasi livello fino a -60 dBFS e sotto, nell&apos;ottava giusta anche con la
fondamentale debole o assente; nessuna su rumore o silenzio), con la nota più
vicina (A4 = 440 Hz), lo scarto in cent e pitch_confidence (quanto chiaramente
il suono si ripete, da 0 a 1); peak_dbfs e rms_dbfs, dove 0 dBFS è un&apos;onda
quadra a fondo scala e un seno a fondo scala ha un RMS di -3,01 dBFS. -
significa nessuno; un ultimo buffer corto ha solo i livelli.
L&apos;output stesso (chiavi, nomi delle colonne, nomi delle note, numeri con il
punto) è lo stesso in ogni lingua: lo leggono gli script.

--format csv scrive una riga per buffer con queste colonne: frame, time_s,
samples, bins, bin_width_hz, peaks (il loro numero), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (vuoto se manca). --format json scrive un documento JSON,
{&quot;frames&quot;: [...]}, con un oggetto per buffer (una riga ciascuno) con le stesse
chiavi e peaks come lista di {&quot;hz&quot;, &quot;strength&quot;} (null se manca); --format jsonl
solo gli oggetti, uno per riga (JSON Lines). Un file che fallisce a metà chiude
comunque il documento JSON, con i buffer letti e &quot;error&quot; che dice perché: uno
script conserva ciò che è stato letto, e lo stato di uscita è 2. --summary
scrive invece una riga per tutto il file: duration_s, frames, la lettura
recente più frequente, il livello RMS più basso e più alto di un buffer e il
picco più alto, in dBFS; poi le note tenute, come le elenca --held-notes.
--held-notes scrive le note che la registrazione tiene al posto dei buffer,
come il grafico le etichetta (un glissato non è una nota): note, midi, start_s,
length_s e cents, la distanza mediana dalla nota (A4 = 440 Hz); una riga o un
oggetto ciascuna, o {&quot;notes&quot;: [...]} in JSON.

--a4 HZ chiama le note a partire da quel La3 (A4) invece che da 440 Hz (da 415
a 466: 442 o 443 per molte orchestre, 415 per il barocco): note e cents, le
note tenute, e le note e i cents del grafico.

time è l&apos;inizio del buffer, in secondi. La lettura è ciò che mostra
l&apos;oscilloscopio: la frequenza del picco più forte, fresh se trovata in questo
buffer, stale se ricordata da uno precedente (la finestra la mostra più scura),
- e none prima che ne sia stata trovata una; e il livello smussato.

--render CARTELLA disegna anche, per ogni buffer, l&apos;immagine che la finestra
mostrerebbe, con il codice di visualizzazione dell&apos;applicazione stessa, e la
scrive in CARTELLA (creata se manca) come frame-000000.png, frame-000001.png,
... (numerate come i frame sopra; un file esistente con quel nome viene
sostituito). Non serve uno schermo.
  --display oscilloscope|fourier|spectrogram|tuner|level   quale immagine
                  (oscilloscope); lo spettrogramma mostra i 10 s fino al
                  buffer, l&apos;accordatore la sua nota, come li mostra la finestra
  --size LxA      la sua dimensione in pixel (800x600; al massimo 7680x4320)
  --timebase 2.5ms|250us   il tempo per divisione dell&apos;oscilloscopio (2.5ms)
  --no-labels     senza le letture e le etichette dei picchi (nella finestra
                  Visualizza &gt; Mostra etichette, non spuntato)
  --every N       un buffer scelto ogni N, dal primo (1)
  --from S, --to S   solo i buffer che iniziano da S a S secondi, estremi
                  inclusi
Un ultimo buffer di meno di 4096 campioni non viene disegnato: nemmeno la
finestra disegna nulla per lui. Le letture disegnate sono quelle stampate.

--plot IMMAGINE disegna tutto il file (o l&apos;intervallo --from S --to S) come
un&apos;unica immagine: PNG, o SVG se il nome termina in .svg (un nome che termina
con l&apos;estensione di un altro formato viene rifiutato). In alto l&apos;altezza (il
pitch_hz di sopra, ogni 46 ms, dove il suono è sonoro e più forte di -60 dBFS
RMS) su un asse musicale che copre le note suonate, una linea e un nome per
ogni semitono dove c&apos;è spazio, la curva interrotta a ogni cambio di nota, e
sopra ogni nota tenuta il suo scarto mediano in cent (su medie di 186 ms: il
vibrato si compensa; un glissando non tiene alcuna nota). Sotto uno
spettrogramma, la frequenza verso l&apos;alto su un asse logaritmico da 20 Hz
(decadi etichettate), il colore come livello in dBFS (viridis, legenda a
destra), la stessa curva dell&apos;altezza sopra; poi il livello di picco e RMS in
dBFS, sullo stesso asse del tempo, in secondi. Il testo è il 2,2 % dell&apos;altezza
dell&apos;immagine. Con --plot il rapporto viene stampato solo se --format o
--summary lo richiedono.
  --title TESTO   il titolo dell&apos;immagine (il nome del file)
  --size LxA      la sua dimensione in pixel (1600x900; da 480x270 a 7680x4320)
Un file lungo viene ridotto alla larghezza dell&apos;immagine mentre viene letto: la
memoria non cresce con la sua lunghezza.

Le frequenze diverse da 44100 Hz vengono convertite con libsoxr in alta
qualità (precisione di 20 bit, fase lineare); le frequenze da 1000 a
768000 Hz vengono lette, le altre rifiutate. Il file viene letto, mixato e
convertito blocco per blocco, così la memoria non cresce con la sua lunghezza;
su un terminale, stderr mostra l&apos;avanzamento dei file più lunghi di dieci
secondi.

Stato di uscita: 0 in caso di successo, 1 per un uso errato, 2 se il file non
può essere analizzato (mancante, illeggibile, vuoto, non audio) o un&apos;immagine
o un grafico non possono essere scritti. Il file non viene mai scritto: un
grafico con il nome del file, o di un dispositivo, una pipe con nome o
qualsiasi altra cosa che non sia un file normale, viene rifiutato.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display accetta oscilloscope, fourier, spectrogram, tuner o level, non «%1»</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>impossibile creare la cartella «%1» per le immagini (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>impossibile creare la cartella «%1» per le immagini: un file ha quel nome</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>impossibile aprire la cartella «%1» per le immagini (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>impossibile creare l&apos;immagine «%1» (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>impossibile scrivere l&apos;immagine «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>impossibile scrivere il grafico «%1»: la cartella «%2» non esiste</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>impossibile scrivere il grafico «%1»: «%2» non è una cartella</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>impossibile scrivere il grafico «%1»: la cartella «%2» non può essere aperta (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>impossibile scrivere il grafico «%1»: il nome indica una cartella</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>è la registrazione che si sta leggendo</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>il grafico non verrà scritto sopra «%1»: %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>impossibile disegnare il grafico «%1»: nessun audio nell&apos;intervallo</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>non è stato possibile codificarlo</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>impossibile scrivere il grafico «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Registra da</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>Ciò che riproduce il computer</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (non collegato: si registra l&apos;ingresso predefinito finché non torna)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>Nessun server audio trovato: la scheda audio virtuale integrata riproduce il tono</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>è una pipe, non una registrazione</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>dura più di %1 minuti</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoide</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolare</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente di sega</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Rumore bianco</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rumore rosa</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Sweep, due ottave in su e ritorno</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Nessun battimento</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Battimenti: un secondo tono %1 Hz sopra</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Frequenza del tono…</translation>
    </message>
</context>
<context>
    <name>TonescribeResources</name>
    <message>
        <source>Play / Pause</source>
        <translation>Avvia / Pausa</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Trasformata di Fourier</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Mostra etichette</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generatore di segnali</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Oscilloscopio                     (ampiezza nel tempo)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Trasformata di Fourier       (ampiezza in funzione della frequenza)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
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
        <translation>Nessuna altezza</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Premi Avvia</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Picco %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Tono %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Note come suonano (strumento in do)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>Strumento in si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Strumento in mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>Strumento in fa</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>Scritto %1 semitoni sopra</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>Scritto %1 semitoni sotto</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>%1 = 440 Hz (concert pitch)</source>
        <translation>%1 = 440 Hz (diapason)</translation>
    </message>
    <message>
        <source>%1 = 415 Hz (baroque)</source>
        <translation>%1 = 415 Hz (barocco)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>What the computer plays</source>
        <translation>Ciò che riproduce il computer</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Microfono (l&apos;ingresso predefinito)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Nessun server audio ha risposto (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>È in uso la scheda audio virtuale integrata (%1): Tonescribe vi registra il proprio tono.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe: gli ingressi di %1 (%2):</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 non ha un ingresso chiamato «%2»; non è stato cambiato nulla. I suoi ingressi:</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>Prova «tonescribe --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale accetta 1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history accetta un numero di secondi da 2 a 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes accetta letters, german, solfege o language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input richiede un valore: playback, microphone o il nome di un ingresso (tonescribe --list-inputs li mostra)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 accetta il La3 (A4) a cui accordare, in Hz da 415 a 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose accetta Bb, Eb, F, C o semitoni da -24 a 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display accetta oscilloscope, fourier, spectrogram, tuner o level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone accetta la frequenza da suonare, in Hz da 10 a 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform accetta sine, square, triangle, sawtooth, noise, pink o sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats accetta un numero di Hz da 0 a 20</translation>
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
        <translation>Uso: tonescribe [OPZIONE]... [FILE]
Un oscilloscopio audio, analizzatore di spettro e generatore di toni per la
classe. Premi Avvia e guarda ciò che il computer riproduce o sente; le frecce
della tastiera accendono il tono integrato e ne cambiano altezza e volume.

Opzioni:
  --input COSA     cosa registrare, ricordato per il prossimo avvio:
                     playback    ciò che riproduce il computer (predefinito)
                     microphone  l&apos;ingresso predefinito
                     NOME        un ingresso del server audio
                                 (vedi --list-inputs)
  --display COSA   la visualizzazione all&apos;avvio: oscilloscope (predefinito),
                   fourier, spectrogram (gli ultimi secondi, con l&apos;altezza e le
                   note tenute), tuner (la nota, di quanti cent si scosta,
                   l&apos;altezza e il livello) o level (un fonometro in dB(A), dB(C)
                   o dB(Z), rapido o lento, con Leq e massimo); il menu
                   contestuale della visualizzazione passa tra tutte e cinque
  --history SECONDI  quanti secondi mostra lo spettrogramma (da 2 a 60; 10)
  --notes NOMI     come la finestra chiama le note, ricordato per il prossimo
                   avvio:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    alla tedesca: H per si, B per si bemolle
                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz
                     language  secondo la lingua della finestra (predefinito)
  --a4 HZ          il La3 (A4) a cui accordare, da 415 a 466 (440), ricordato
                   per il prossimo avvio: 442 o 443 per molte orchestre, 415
                   per il barocco
  --transpose TONO  chiamare le note come le scrive la parte di uno strumento
                   traspositore, ricordato per il prossimo avvio: Bb
                   (clarinetto, tromba), Eb (sassofono contralto), F (corno), C
                   (come suonano, l&apos;impostazione predefinita) o semitoni da -24
                   a 24; «Accordatura» nel menu contestuale cambia entrambi
  --tone HZ        suonare il tono a HZ (da 10 a 22000, al decimo) fin
                   dall&apos;avvio; le frecce proseguono da lì
  --waveform COSA  la forma del tono, ricordata per il prossimo avvio: sine
                   (predefinita, quella che le frecce hanno sempre suonato),
                   square, triangle, sawtooth (a banda limitata), noise
                   (bianco), pink o sweep (due ottave in su e ritorno in 10 s)
  --beats HZ       un secondo tono HZ sopra il primo (da 0,1 a 20; 0 per
                   nessuno), ricordato per il prossimo avvio; «Tono» nel menu
                   contestuale sceglie anche la forma, i battimenti e la
                   frequenza
  --scale N        disegna tutta la finestra N volte più grande (da 1 a 4), per
                   un proiettore o il fondo dell&apos;aula; ridotta, con una riga su
                   stderr, dove lo schermo non può mostrarla intera
  --list-inputs    elenca gli ingressi del server audio ed esce
  --help           mostra questo aiuto ed esce
  --version        mostra la versione e le librerie in uso ed esce
  FILE             una registrazione da riprodurre nella finestra come se fosse
                   registrata: un file WAV, FLAC, Ogg o MP3, o qualsiasi altro
                   che l&apos;analizzatore legge; Pausa, Home (all&apos;inizio) e, nel
                   menu contestuale, Ripeti e Chiudi la guidano
Le opzioni proprie di Qt (-platform, -style, -geometry, ...) vengono passate a
Qt.

Ambiente:
  TONESCRIBE_AUDIO=pulse|virtual  impone il server PulseAudio (o PipeWire) o la
                   scheda audio virtuale integrata; di norma si usa il server
                   se risponde entro due secondi
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  dove appare la finestra
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  la lingua della finestra e di questi
                   messaggi (inglese, tedesco, francese, spagnolo, portoghese
                   brasiliano, norvegese bokmål, italiano)
La scelta dell&apos;ingresso, i nomi delle note, l&apos;accordatura, la forma del tono e
le scelte del fonometro sono ricordati in ~/.config/Quillmere/Tonescribe.conf
(Sound/Input, Display/Notes, Display/A4, Display/Transpose, Tone/Voice,
Tone/Beats, Level/Weighting, Level/Time, e la calibrazione di ogni ingresso in
LevelCalibration); il menu contestuale della visualizzazione (clic destro, il
tasto Menu o Maiusc+F10) cambia anche l&apos;ingresso («Registra da»),
l&apos;accordatura, il fonometro (e lo calibra: suonare un livello noto, scriverlo)
e il tono.
Ctrl+S salva l&apos;immagine della visualizzazione (PNG) o il suono registrato da
Avvia, al massimo gli ultimi 30 secondi, in buffer interi di 4096 campioni fino
a quello sullo schermo (WAV, 16 bit, 44100 Hz, mono).

Stato di uscita: 0 se tutto è andato bene, 1 per un&apos;opzione errata, un ingresso
che il server audio non ha, un documento che non si può aprire, o se non c&apos;è un
desktop grafico su cui mostrare la finestra (in tal caso avvialo con xvfb-run).
</translation>
    </message>
</context>
</TS>

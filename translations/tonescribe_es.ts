<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>no se puede escribir la salida (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>no se pueden dibujar imágenes: ningún búfer completo de %1 empieza en el intervalo</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>una tubería: esperando a que se escriba audio en ella</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>tiene una frecuencia de muestreo de %1 Hz; se pueden leer frecuencias de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>no es audio que se pueda leer de una tubería (una tubería solo lleva formatos que no necesitan saltos: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>no es un archivo de audio legible (libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>no tiene canales o no tiene frecuencia de muestreo</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>no se puede leer hasta el final (libsndfile dice: %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>no contiene muestras de audio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>es una carpeta, no un archivo de audio</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>es un dispositivo o un socket, no un archivo de audio</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>No es un archivo normal (una tubería, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>No se puede abrir «%1»:
%2.</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Más menús</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>con --scale %1 esta pantalla no puede mostrar toda la visualización; se dibuja con --scale %2</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Error: no se puede configurar el dispositivo de grabación WAVEOUT</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>¡No se puede abrir el dispositivo de entrada WAVE!</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>ERROR: ¡no se puede reservar memoria para el búfer WAVE!
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>¡Error al preparar WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>¡Error al preparar WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>¡Error al poner en cola WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>¡Error al poner en cola WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>¡Error al iniciar la grabación! -- %1
</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Picture (PNG)</source>
        <translation>Imagen (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Sonido (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>No se pudo guardar %1: Tonescribe guarda las imágenes como PNG, JPEG o BMP y los sonidos como WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Todavía no hay ninguna imagen que guardar: pulse primero Iniciar.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Todavía no se ha grabado nada: pulse primero Iniciar.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>No se pudo guardar %1: no se pudo crear la imagen como %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel sonoro</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>No se puede abrir «%1» como grabación:
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>sin salida de sonido: la grabación se reproduce en las visualizaciones, en silencio</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>Solo se puede reproducir «%2» hasta %1: el archivo %3.</translation>
    </message>
</context>
<context>
    <name>CTonescribeView</name>
    <message>
        <source>Play / Pause</source>
        <translation>Iniciar / Pausa</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: what the computer plays, the microphone or another input</source>
        <translation>Haga clic derecho aquí (o pulse Mayús+F10) para Iniciar / Pausa y para elegir qué grabar: lo que reproduce el ordenador, el micrófono u otra entrada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel sonoro</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Calibrar el nivel</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>La pantalla de nivel marca ahora %1 en %2.
Haga sonar en ella un sonido de nivel conocido (los 94 dB a 1 kHz de un calibrador, o la lectura de un sonómetro junto al micrófono) y escriba ese nivel, en dB SPL:</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Todavía no hay un nivel con el que calibrar: pulse Iniciar, haga sonar el sonido de nivel conocido en la entrada y calibre mientras suena.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Frecuencia del tono</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>La frecuencia que tocar, de 10 a 22000 Hz:</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Abrir una grabación…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Repetir la grabación</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Cerrar la grabación</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>no se puede llegar a la pantalla X «%1»</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay escritorio gráfico (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Necesita un escritorio gráfico; para usarlo sin él, inícielo en un servidor X virtual: xvfb-run %2</translation>
    </message>
</context>
<context>
    <name>DisplayDescription</name>
    <message>
        <source>%1 in tune</source>
        <translation>%1 afinado</translation>
    </message>
    <message>
        <source>%1 plus %2 cent</source>
        <translation>%1 más %2 cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 más %2 cents</translation>
    </message>
    <message>
        <source>%1 minus %2 cent</source>
        <translation>%1 menos %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cents</source>
        <translation>%1 menos %2 cents</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>, paused</source>
        <translation>, en pausa</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Sin altura</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Todavía no se ha grabado nada</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>afinado</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 cent alto</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 cents alto</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 cent bajo</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 cents bajo</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 durante %2</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Nota sostenida: %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Última nota sostenida: %1, hace %2</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Ninguna nota sostenida en los últimos %1 segundos</translation>
    </message>
    <message>
        <source>Fourier transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Sin picos</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Picos más fuertes %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Altura %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>nivel %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Sin frecuencia, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Frecuencia %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>instrumento en si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>instrumento en mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>instrumento en fa</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>escrito %1 semitonos más alto</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>escrito %1 semitonos más bajo</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>%1 decibels %2, %3; equivalent %4</source>
        <translation>%1 decibelios %2, %3; equivalente %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 decibelios %2 respecto a la escala completa, %3; equivalente %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel sonoro</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1; %2 en %3 de %4</translation>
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
        <translation>por div.</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>an audio oscilloscope designed for use in schools</source>
        <translation>un osciloscopio de audio pensado para la escuela</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>haga clic en Iniciar para empezar</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Re Pág y Av Pág cambian la base de tiempo</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>las flechas cambian el tono y el volumen del generador</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>o conecte un micrófono o reproduzca un archivo</translation>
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
        <translation>Pulse Iniciar</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Leq %1</source>
        <translation>Leq %1</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Máx. %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Calibrado para %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>Respecto a la escala completa</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Sonómetro</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>Ponderación A, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>Ponderación C, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Sin ponderación, dB(Z)</translation>
    </message>
    <message>
        <source>Fast (125 ms)</source>
        <translation>Rápida (125 ms)</translation>
    </message>
    <message>
        <source>Slow (1 s)</source>
        <translation>Lenta (1 s)</translation>
    </message>
    <message>
        <source>Calibrate to a known level…</source>
        <translation>Calibrar con un nivel conocido…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Olvidar la calibración de esta entrada</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size admite ANCHOxALTO en píxeles, de 1x1 a 7680x4320, no «%1»</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase admite 2.5ms o 250us, no «%1»</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every admite un número entero de 1 o más, no «%1»</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 admite segundos (0 o más), no «%2»</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 elige imágenes: necesita --render CARPETA</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 elige imágenes: necesita --render CARPETA o --plot IMAGEN</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title da nombre al gráfico: necesita --plot IMAGEN</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size para --plot admite como mínimo %1, no %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from va después de --to: no se dibujaría ningún búfer</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot escribe PNG o SVG, no «%1»: termine el nombre de la imagen en .png o .svg</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>solo se puede indicar un ARCHIVO</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format admite text, csv, json o jsonl, no «%1»</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot admite la imagen que se escribirá (.png o .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render admite la carpeta donde se escribirán las imágenes</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary lista las notas sostenidas con el resumen; --held-notes, solas: indique una</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 admite el La3 (A4) por el que nombrar las notas, en Hz de 415 a 466, no «%1»</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>esta versión del analizador no escribe imágenes SVG: termine el nombre de la imagen en .png</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate admite el nivel en dB SPL que corresponde a 0 dBFS, de 1 a 200, no «%1»</translation>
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
        <translation>Niveles sonoros: el nivel RMS de cada búfer a través de las ponderaciones de
frecuencia A y C de un sonómetro (IEC 61672-1), rms_a_dbfs y rms_c_dbfs, sigue
a pitch_confidence (en la línea measures, como las dos últimas columnas CSV,
como claves en JSON). El resumen añade laeq_dbfs, el nivel equivalente con
ponderación A de todo el archivo, y lafmax_dbfs, su nivel más alto con
ponderación A y ponderación temporal Fast (125 ms). --calibrate DB los da en
dB SPL en su lugar, y sus nombres terminan en _dbspl: DB es el nivel en dB SPL
que corresponde a 0 dBFS, tal como lo muestra un calibrador o un sonómetro
junto al micrófono.</translation>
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
         [--a4 HZ] [--render CARPETA
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size AxA]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         ARCHIVO
       tonescribe-analyse --plot IMAGEN [--title TEXTO] [--size AxA] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] ARCHIVO

Analiza un archivo de audio exactamente como Tonescribe analiza lo que graba e
imprime la tabla de picos de cada búfer.

ARCHIVO puede ser cualquier cosa que lea libsndfile (WAV, FLAC, Ogg, AIFF, ...);
- lee la entrada estándar (cualquiera de esos formatos si se redirige desde un
archivo), y una tubería se lee a medida que se escribe (desde una tubería, los
formatos que no necesitan saltos: WAV, AIFF, AU, W64, Ogg, MP3; no FLAC). Sus
canales se promedian a mono, una frecuencia de muestreo distinta de 44100 Hz se
convierte, las muestras pasan a ser de 16 bits con signo, y el flujo se corta
en búferes de 4096 muestras (el último puede ser más corto), que se analizan
uno tras otro. Para cada búfer:

  frame &lt;índice desde 0&gt; samples &lt;cantidad&gt; bins &lt;bins&gt; binwidth &lt;Hz por bin&gt; time &lt;s&gt;
  peak &lt;frecuencia en Hz&gt; &lt;intensidad&gt;      (una línea por pico, ascendente)
  readout &lt;Hz o -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale o none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;nota&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (en la misma línea)

Las medidas acompañan a las lecturas de la aplicación, que no cambian:
frequency_hz, la componente más fuerte refinada entre bins (con 0,1 Hz de
precisión en un seno estable); pitch_hz, la altura que oye el oído (YIN: el
periodo con que se repite el sonido, refinado sobre sus armónicos cuando
encajan; a cualquier nivel hasta -60 dBFS y por debajo, en la octava correcta
aunque la fundamental sea débil o falte; ninguna en ruido o silencio), con la
nota más cercana (A4 = 440 Hz), los cents de desviación y pitch_confidence (lo
claramente que se repite el sonido, de 0 a 1); peak_dbfs y rms_dbfs, donde
0 dBFS es una onda cuadrada a escala completa y un seno a escala completa tiene
un RMS de -3,01 dBFS. - significa ninguno; un último búfer corto solo tiene
niveles.
La salida en sí (claves, nombres de columnas, nombres de notas, números con
punto) es la misma en todos los idiomas: la leen scripts.

--format csv escribe una fila por búfer con estas columnas: frame, time_s,
samples, bins, bin_width_hz, peaks (su número), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (vacío si no hay). --format json escribe un documento JSON,
{&quot;frames&quot;: [...]}, con un objeto por búfer (una línea cada uno) con las mismas
claves y peaks como lista de {&quot;hz&quot;, &quot;strength&quot;} (null si no hay); --format
jsonl solo los objetos, uno por línea (JSON Lines). Un archivo que falla a
medias cierra igualmente el documento JSON, con los búferes leídos y &quot;error&quot;
diciendo por qué: un script conserva lo leído, y el estado de salida es 2.
--summary escribe en su lugar una línea para todo el archivo: duration_s,
frames, la lectura reciente más frecuente, el nivel RMS más bajo y más alto de
un búfer y el pico más alto, en dBFS; después las notas sostenidas, como las
lista --held-notes. --held-notes escribe las notas que sostiene la grabación en
lugar de los búferes, como las rotula el gráfico (un glissando no es ninguna):
note, midi, start_s, length_s y cents, la distancia mediana a la nota (A4 = 440
Hz); una línea, fila u objeto cada una, o {&quot;notes&quot;: [...]} en JSON.

--a4 HZ nombra las notas a partir de ese La3 (A4) en lugar de 440 Hz (415 a
466: 442 o 443 para muchas orquestas, 415 para el barroco): note y cents, las
notas sostenidas, y las notas y cents del gráfico.

time es el inicio del búfer, en segundos. La lectura es lo que muestra el
osciloscopio: la frecuencia del pico más fuerte, fresh si se encontró en este
búfer, stale si se recuerda de uno anterior (la ventana la muestra más oscura),
- y none antes de encontrar ninguna; y el nivel suavizado.

--render CARPETA dibuja además, para cada búfer, la imagen que mostraría la
ventana, con el propio código de visualización de la aplicación, y la escribe
en CARPETA (creada si falta) como frame-000000.png, frame-000001.png, ...
(numeradas como los frames de arriba; un archivo existente con ese nombre se
reemplaza). No se necesita pantalla.
  --display oscilloscope|fourier|spectrogram|tuner|level   qué imagen
                  (oscilloscope); el espectrograma muestra los 10 s hasta el
                  búfer, el afinador su nota, como los muestra la ventana
  --size AxA      su tamaño en píxeles (800x600; como mucho 7680x4320)
  --timebase 2.5ms|250us   el tiempo por división del osciloscopio (2.5ms)
  --no-labels     sin las lecturas ni las etiquetas de los picos (en la ventana,
                  Visualización &gt; Mostrar etiquetas, desmarcado)
  --every N       uno de cada N de los búferes elegidos, desde el primero (1)
  --from S, --to S   solo los búferes que empiezan de S a S segundos, ambos
                  incluidos
Un último búfer de menos de 4096 muestras no se dibuja: la ventana tampoco
dibuja nada para él. Las lecturas dibujadas son las impresas.

--plot IMAGEN dibuja todo el archivo (o el intervalo --from S --to S) en una
sola imagen: PNG, o SVG si el nombre termina en .svg (se rechaza un nombre que
termine en la extensión de otro formato). Arriba la altura (el pitch_hz de
arriba, cada 46 ms, donde el sonido es sonoro y más fuerte que -60 dBFS RMS)
en un eje musical que abarca las notas tocadas, una línea y un nombre para cada
semitono donde hay espacio, la curva interrumpida en cada cambio de nota, y
sobre cada nota sostenida su desviación mediana en cents (sobre promedios de
186 ms: el vibrato se compensa; un glissando no sostiene ninguna nota). Debajo
un espectrograma, la frecuencia hacia arriba en un eje logarítmico desde 20 Hz
(décadas rotuladas), el color como nivel en dBFS (viridis, leyenda a la
derecha), la misma curva de altura encima; después el nivel de pico y RMS en
dBFS, en el mismo eje de tiempo, en segundos. El texto ocupa el 2,2 % de la
altura de la imagen. Con --plot el informe solo se imprime cuando --format o
--summary lo piden.
  --title TEXTO   el título de la imagen (el nombre del archivo)
  --size AxA      su tamaño en píxeles (1600x900; de 480x270 a 7680x4320)
Un archivo largo se reduce al ancho de la imagen mientras se lee: la memoria no
crece con su longitud.

Las frecuencias distintas de 44100 Hz se convierten con libsoxr en alta calidad
(precisión de 20 bits, fase lineal); se leen frecuencias de 1000 a 768000 Hz y
se rechazan las demás. El archivo se lee, se mezcla y se convierte bloque a
bloque, así que la memoria no crece con su longitud; en un terminal, stderr
muestra el progreso de los archivos de más de diez segundos.

Estado de salida: 0 si todo fue bien, 1 por un uso incorrecto, 2 si el archivo
no se puede analizar (no existe, no se puede leer, está vacío, no es audio) o
no se puede escribir una imagen o un gráfico. El archivo nunca se escribe: se
rechaza un gráfico con el nombre del archivo, o el de un dispositivo, una
tubería con nombre o cualquier otra cosa que no sea un archivo normal.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display admite oscilloscope, fourier, spectrogram, tuner o level, no «%1»</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>no se puede crear la carpeta «%1» para las imágenes (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>no se puede crear la carpeta «%1» para las imágenes: un archivo tiene ese nombre</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>no se puede abrir la carpeta «%1» para las imágenes (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>no se puede crear la imagen «%1» (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>no se puede escribir la imagen «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>no se puede escribir el gráfico «%1»: la carpeta «%2» no existe</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>no se puede escribir el gráfico «%1»: «%2» no es una carpeta</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>no se puede escribir el gráfico «%1»: no se puede abrir la carpeta «%2» (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>no se puede escribir el gráfico «%1»: el nombre es de una carpeta</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>es la grabación que se está leyendo</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>no se escribirá el gráfico encima de «%1»: %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>no se puede dibujar el gráfico «%1»: no hay audio en el intervalo</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>no se pudo codificar</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>no se puede escribir el gráfico «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Grabar desde</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>Lo que reproduce el ordenador</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (no conectado: se graba la entrada predeterminada hasta que vuelva)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>No se encontró ningún servidor de sonido: la tarjeta de sonido virtual integrada reproduce el tono</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>es una tubería, no una grabación</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>dura más de %1 minutos</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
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
        <translation>Senoidal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Diente de sierra</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Ruido blanco</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Ruido rosa</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Barrido, dos octavas arriba y vuelta</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Sin batidos</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Batidos: un segundo tono %1 Hz por encima</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Frecuencia del tono…</translation>
    </message>
</context>
<context>
    <name>TonescribeResources</name>
    <message>
        <source>Play / Pause</source>
        <translation>Iniciar / Pausa</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generador de señales</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualización</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Osciloscopio                         (amplitud frente al tiempo)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Transformada de Fourier       (amplitud frente a la frecuencia)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TunerFrame</name>
    <message>
        <source>%1 Hz   %2 cents</source>
        <translation>%1 Hz   %2 cents</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Sin altura</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Pulse Iniciar</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Pico %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Tono %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Notas como suenan (instrumento en do)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>Instrumento en si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Instrumento en mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>Instrumento en fa</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>Escrito %1 semitonos más alto</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>Escrito %1 semitonos más bajo</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>%1 = 440 Hz (concert pitch)</source>
        <translation>%1 = 440 Hz (diapasón normal)</translation>
    </message>
    <message>
        <source>%1 = 415 Hz (baroque)</source>
        <translation>%1 = 415 Hz (barroco)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>What the computer plays</source>
        <translation>Lo que reproduce el ordenador</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Micrófono (la entrada predeterminada)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Ningún servidor de sonido respondió (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>Se usa la tarjeta de sonido virtual integrada (%1): Tonescribe graba allí su propio tono.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe: las entradas de %1 (%2):</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 no tiene ninguna entrada llamada «%2»; no se cambió nada. Sus entradas:</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>Pruebe «tonescribe --help» para más información.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale admite 1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history admite un número de segundos de 2 a 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes admite letters, german, solfege o language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input necesita un valor: playback, microphone o el nombre de una entrada (tonescribe --list-inputs las muestra)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 admite el La3 (A4) al que afinar, en Hz de 415 a 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose admite Bb, Eb, F, C o semitonos de -24 a 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display admite oscilloscope, fourier, spectrogram, tuner o level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone admite la frecuencia que tocar, en Hz de 10 a 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform admite sine, square, triangle, sawtooth, noise, pink o sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats admite un número de Hz de 0 a 20</translation>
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
        <translation>Uso: tonescribe [OPCIÓN]... [ARCHIVO]
Un osciloscopio de audio, analizador de espectro y generador de tonos para el
aula. Pulse Iniciar y vea lo que el ordenador reproduce u oye; las flechas del
teclado encienden el tono integrado y cambian su altura y su volumen.

Opciones:
  --input QUÉ      qué se graba, se recuerda para el próximo inicio:
                     playback    lo que reproduce el ordenador (predeterminado)
                     microphone  la entrada predeterminada
                     NOMBRE      una entrada del servidor de sonido
                                 (vea --list-inputs)
  --display QUÉ    la visualización al inicio: oscilloscope (por defecto),
                   fourier, spectrogram (los últimos segundos, con la altura y
                   las notas sostenidas), tuner (la nota, cuántos cents se
                   desvía, la altura y el nivel) o level (un sonómetro en dB(A),
                   dB(C) o dB(Z), rápido o lento, con Leq y máximo); el menú
                   contextual de la visualización cambia entre las cinco
  --history SEGUNDOS  cuántos segundos muestra el espectrograma (2 a 60; 10)
  --notes NOMBRES  cómo nombra las notas la ventana, se recuerda para el
                   próximo inicio:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    a la alemana: H para si, B para si bemol
                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz
                     language  según el idioma de la ventana (predeterminado)
  --a4 HZ          el La3 (A4) al que afinar, de 415 a 466 (440), se recuerda
                   para el próximo inicio: 442 o 443 para muchas orquestas, 415
                   para el barroco
  --transpose TONO  nombrar las notas como las escribe la parte de un
                   instrumento transpositor, se recuerda para el próximo
                   inicio: Bb (clarinete, trompeta), Eb (saxofón alto), F
                   (trompa), C (como suenan, por defecto) o semitonos de -24 a
                   24; «Afinación» en el menú contextual cambia ambos
  --tone HZ        tocar el tono a HZ (10 a 22000, con una décima) desde el
                   inicio; las flechas siguen desde ahí
  --waveform QUÉ   la forma del tono, guardada para el próximo inicio: sine (por
                   defecto, la que las flechas tocaron siempre), square,
                   triangle, sawtooth (de banda limitada), noise (blanco), pink
                   o sweep (dos octavas arriba y vuelta en 10 s)
  --beats HZ       un segundo tono HZ por encima del primero (0,1 a 20; 0 para
                   ninguno), guardado para el próximo inicio; «Tono» en el menú
                   contextual elige también la forma, los batidos y la
                   frecuencia
  --scale N        dibujar toda la ventana N veces más grande (1 a 4), para un
                   proyector o el fondo del aula; se reduce, con una línea en
                   stderr, si la pantalla no puede mostrarla entera
  --list-inputs    listar las entradas del servidor de sonido y salir
  --help           mostrar esta ayuda y salir
  --version        mostrar la versión y las bibliotecas usadas y salir
  ARCHIVO          una grabación que reproducir en la ventana como si se
                   grabara: un archivo WAV, FLAC, Ogg o MP3, o cualquier otro
                   que lea el analizador; Pausa, Inicio (al principio) y, en el
                   menú contextual, Repetir y Cerrar la controlan
Las opciones propias de Qt (-platform, -style, -geometry, ...) se pasan a Qt.

Entorno:
  TONESCRIBE_AUDIO=pulse|virtual  forzar el servidor PulseAudio (o PipeWire) o
                   la tarjeta de sonido virtual integrada; por defecto se usa
                   el servidor si responde en menos de dos segundos
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  dónde se muestra la ventana
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  el idioma de la ventana y de estos
                   mensajes (inglés, alemán, francés, español, portugués de
                   Brasil, noruego bokmål, italiano)
La elección de la entrada, los nombres de las notas, la afinación, la forma del
tono y las opciones del sonómetro se guardan en
~/.config/Quillmere/Tonescribe.conf (Sound/Input, Display/Notes, Display/A4,
Display/Transpose, Tone/Voice, Tone/Beats, Level/Weighting, Level/Time, y la
calibración de cada entrada en LevelCalibration); el menú contextual de la
visualización (clic derecho, la tecla Menú o Mayús+F10) cambia también la
entrada («Grabar desde»), la afinación, el sonómetro (y lo calibra: tocar un
nivel conocido, escribirlo) y el tono.
Ctrl+S guarda la imagen de la visualización (PNG) o el sonido grabado desde
Iniciar, como mucho sus últimos 30 segundos, en búferes enteros de 4096
muestras hasta el que está en pantalla (WAV, 16 bits, 44100 Hz, mono).

Estado de salida: 0 si todo fue bien, 1 por una opción incorrecta, una entrada
que el servidor de sonido no tiene, un documento que no se puede abrir, o si no
hay escritorio gráfico donde mostrar la ventana (ejecútelo entonces con
xvfb-run).
</translation>
    </message>
</context>
</TS>

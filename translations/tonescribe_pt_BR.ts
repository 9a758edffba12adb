<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>não é possível gravar a saída (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>não é possível desenhar imagens: nenhum buffer completo de %1 começa no intervalo</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>um pipe: aguardando que áudio seja escrito nele</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>tem uma taxa de amostragem de %1 Hz; podem ser lidas taxas de %2 a %3 Hz</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>não é áudio que possa ser lido de um pipe (um pipe só transporta formatos que dispensam busca: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile diz: %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>não é um arquivo de áudio legível (libsndfile diz: %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>não tem canais ou não tem taxa de amostragem</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>não pode ser lido até o fim (libsndfile diz: %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>não contém amostras de áudio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>é uma pasta, não um arquivo de áudio</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>é um dispositivo ou socket, não um arquivo de áudio</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>Não é um arquivo comum (um pipe, um socket ou um dispositivo)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>Não é possível abrir &quot;%1&quot;:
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
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Mais menus</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Não foi possível criar um documento vazio.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>com --scale %1 esta tela não comporta a exibição inteira; ela é desenhada com --scale %2</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscópio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Erro: não é possível configurar o dispositivo de gravação WAVEOUT</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>Não é possível abrir o dispositivo de entrada WAVE!</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>ERRO: não é possível alocar memória para o buffer WAVE!
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>Erro ao preparar WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>Erro ao preparar WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>Erro ao enfileirar WAVEHDR 1! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>Erro ao enfileirar WAVEHDR 2! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>Erro ao iniciar a gravação! -- %1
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
        <translation>Imagem (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Som (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>Não foi possível salvar %1: o Tonescribe salva imagens como PNG, JPEG ou BMP e sons como WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Ainda não há imagem para salvar: pressione Iniciar primeiro.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Nada foi gravado ainda: pressione Iniciar primeiro.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>Não foi possível salvar %1: não foi possível criar a imagem como %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível sonoro</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>Não é possível abrir &quot;%1&quot; como gravação:
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>sem saída de som: a gravação toca nas exibições, em silêncio</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>Só é possível reproduzir “%2” até %1: o arquivo %3.</translation>
    </message>
</context>
<context>
    <name>CTonescribeView</name>
    <message>
        <source>Play / Pause</source>
        <translation>Iniciar / Pausar</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscópio</translation>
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
        <translation>Clique aqui com o botão direito (ou pressione Shift+F10) para Iniciar / Pausar e para escolher o que gravar: o que o computador reproduz, o microfone ou outra entrada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível sonoro</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Calibrar o nível</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>A tela de nível mostra agora %1 em %2.
Toque nela um som de nível conhecido (os 94 dB a 1 kHz de um calibrador, ou a leitura de um medidor de nível sonoro ao lado do microfone) e digite esse nível, em dB SPL:</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Ainda não há um nível para calibrar: pressione Iniciar, toque o som de nível conhecido na entrada e calibre enquanto ele soa.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Frequência do tom</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>A frequência a tocar, de 10 a 22000 Hz:</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Abrir uma gravação…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Repetir a gravação</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Fechar a gravação</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Mais botões</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>não é possível alcançar o display X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>não há área de trabalho gráfica (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Ele precisa de uma área de trabalho gráfica; para rodar sem ela, inicie-o num servidor X virtual: xvfb-run %2</translation>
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
        <translation>%1 mais %2 cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 mais %2 cents</translation>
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
        <translation>, pausado</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Sem altura</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Nada gravado ainda</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>afinado</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 cent acima</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 cents acima</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 cent abaixo</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 cents abaixo</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Nota sustentada: %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Última nota sustentada: %1, há %2</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Nenhuma nota sustentada nos últimos %1 segundos</translation>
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
        <translation>Osciloscópio</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Sem picos</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Picos mais fortes %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Altura %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>nível %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Sem frequência, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Frequência %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>instrumento em si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>instrumento em mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>instrumento em fá</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>escrito %1 semitons acima</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>escrito %1 semitons abaixo</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silêncio</translation>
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
        <translation>%1 decibéis %2, %3; equivalente %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 decibéis %2 em relação à escala completa, %3; equivalente %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível sonoro</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1; %2 em %3 de %4</translation>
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
        <translation>um osciloscópio de áudio feito para a escola</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>clique em Iniciar para começar</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Page Up/Down mudam a base de tempo</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>as setas mudam a altura e o volume do gerador</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>ou conecte um microfone ou toque um arquivo de mídia</translation>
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
        <translation>Pressione Iniciar</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silêncio</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Calibrado para %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>Em relação à escala completa</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Medidor de nível</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>Ponderação A, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>Ponderação C, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Sem ponderação, dB(Z)</translation>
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
        <translation>Calibrar com um nível conhecido…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Esquecer a calibração desta entrada</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size aceita LARGURAxALTURA em pixels, de 1x1 a 7680x4320, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase aceita 2.5ms ou 250us, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every aceita um número inteiro de 1 ou mais, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 aceita segundos (0 ou mais), não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 escolhe imagens: requer --render PASTA</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 escolhe imagens: requer --render PASTA ou --plot IMAGEM</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title dá nome ao gráfico: requer --plot IMAGEM</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size para --plot aceita no mínimo %1, não %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from vem depois de --to: nenhum buffer seria desenhado</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot grava PNG ou SVG, não &apos;%1&apos;: termine o nome da imagem em .png ou .svg</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>só um ARQUIVO pode ser informado</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format aceita text, csv, json ou jsonl, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot aceita a imagem a gravar (.png ou .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render aceita a pasta onde gravar as imagens</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary lista as notas sustentadas com o resumo; --held-notes, sozinhas: informe uma</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 aceita o Lá3 (A4) pelo qual nomear as notas, em Hz de 415 a 466, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>esta versão do analisador não grava imagens SVG: termine o nome da imagem em .png</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate aceita o nível em dB SPL a que 0 dBFS corresponde, de 1 a 200, não &apos;%1&apos;</translation>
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
        <translation>Níveis sonoros: o nível RMS de cada buffer pelas ponderações de frequência A e
C de um medidor de nível sonoro (IEC 61672-1), rms_a_dbfs e rms_c_dbfs, vem
depois de pitch_confidence (na linha measures, como as duas últimas colunas
CSV, como chaves em JSON). O resumo acrescenta laeq_dbfs, o nível equivalente
ponderado em A do arquivo inteiro, e lafmax_dbfs, seu nível ponderado em A mais
alto com a ponderação temporal Fast (125 ms). --calibrate DB os dá em dB SPL em
vez disso, e seus nomes terminam em _dbspl: DB é o nível em dB SPL a que 0 dBFS
corresponde, como um calibrador ou um medidor de nível sonoro ao lado do
microfone o mostra.</translation>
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
         [--a4 HZ] [--render PASTA
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size LxA]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         ARQUIVO
       tonescribe-analyse --plot IMAGEM [--title TEXTO] [--size LxA] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] ARQUIVO

Analisa um arquivo de áudio exatamente como o Tonescribe analisa o que grava e
imprime a tabela de picos de cada buffer.

ARQUIVO pode ser qualquer coisa que a libsndfile leia (WAV, FLAC, Ogg, AIFF,
...); - lê a entrada padrão (qualquer desses formatos quando redirecionada de um
arquivo), e um pipe é lido à medida que é escrito (de um pipe, formatos que
dispensam busca: WAV, AIFF, AU, W64, Ogg, MP3; não FLAC). Seus canais são
mediados em mono, uma taxa de amostragem diferente de 44100 Hz é convertida, as
amostras passam a inteiros de 16 bits com sinal, e o fluxo é cortado em
buffers de 4096 amostras (o último pode ser menor), analisados um após o
outro. Para cada buffer:

  frame &lt;índice desde 0&gt; samples &lt;quantidade&gt; bins &lt;bins&gt; binwidth &lt;Hz por bin&gt; time &lt;s&gt;
  peak &lt;frequência em Hz&gt; &lt;intensidade&gt;      (uma linha por pico, crescente)
  readout &lt;Hz ou -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale ou none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;nome&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (na mesma linha)

As medidas acompanham as leituras do aplicativo, que não mudam:
frequency_hz, o componente mais forte refinado entre bins (com precisão de
0,1 Hz para um seno estável); pitch_hz, a altura que o ouvido percebe (YIN: o
período com que o som se repete, refinado nos seus harmônicos quando se
encaixam; em qualquer nível até -60 dBFS e abaixo, na oitava certa mesmo com a
fundamental fraca ou ausente; nenhuma em ruído ou silêncio), com a nota mais
próxima (A4 = 440 Hz), o desvio em cents e pitch_confidence (quão claramente o
som se repete, de 0 a 1); peak_dbfs e rms_dbfs, em que 0 dBFS é uma onda
quadrada em escala cheia e um seno em escala cheia tem RMS de -3,01 dBFS. -
significa nenhum; um último buffer curto só tem níveis.
A saída em si (chaves, nomes de colunas, nomes de notas, números com ponto) é
a mesma em todos os idiomas: scripts a leem.

--format csv escreve uma linha por buffer com estas colunas: frame, time_s,
samples, bins, bin_width_hz, peaks (a quantidade), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (vazio quando não há). --format json escreve um documento
JSON, {&quot;frames&quot;: [...]}, com um objeto por buffer (uma linha cada) com as
mesmas chaves e peaks como lista de {&quot;hz&quot;, &quot;strength&quot;} (null quando não há);
--format jsonl só os objetos, um por linha (JSON Lines). Um arquivo que falha
no meio ainda fecha o documento JSON, com os buffers lidos e &quot;error&quot; dizendo
por quê: um script mantém o que foi lido, e o status de saída é 2. --summary
escreve em vez disso uma linha para o arquivo todo: duration_s, frames, a
leitura recente mais frequente, o nível RMS mais baixo e o mais alto de um
buffer e o pico mais alto, em dBFS; depois as notas sustentadas, como
--held-notes as lista. --held-notes escreve as notas que a gravação sustenta em
vez dos buffers, como o gráfico as rotula (um glissando não é nenhuma): note,
midi, start_s, length_s e cents, a distância mediana da nota (A4 = 440 Hz); uma
linha, fileira ou objeto cada, ou {&quot;notes&quot;: [...]} em JSON.

--a4 HZ nomeia as notas a partir desse Lá3 (A4) em vez de 440 Hz (415 a 466:
442 ou 443 para muitas orquestras, 415 para o barroco): note e cents, as notas
sustentadas, e as notas e cents do gráfico.

time é onde o buffer começa, em segundos. A leitura é o que o osciloscópio
mostra: a frequência do pico mais forte, fresh quando encontrada neste buffer,
stale quando lembrada de um anterior (a janela a mostra mais escura), - e none
antes de alguma ser encontrada; e o nível suavizado.

--render PASTA também desenha, para cada buffer, a imagem que a janela
mostraria, com o próprio código de exibição do aplicativo, e a grava em PASTA
(criada se faltar) como frame-000000.png, frame-000001.png, ... (numeradas
como os frames acima; um arquivo existente com esse nome é substituído). Não é
preciso tela.
  --display oscilloscope|fourier|spectrogram|tuner|level   qual imagem
                  (oscilloscope); o espectrograma mostra os 10 s até o buffer,
                  o afinador a nota dele, como a janela os mostra
  --size LxA      o tamanho em pixels (800x600; no máximo 7680x4320)
  --timebase 2.5ms|250us   o tempo por divisão do osciloscópio (2.5ms)
  --no-labels     sem as leituras nem os rótulos dos picos (na janela, Exibir &gt;
                  Mostrar rótulos, desmarcado)
  --every N       um a cada N dos buffers escolhidos, a partir do primeiro (1)
  --from S, --to S   só buffers que começam de S a S segundos, inclusive
Um último buffer com menos de 4096 amostras não é desenhado: a janela também
não desenha nada para ele. As leituras desenhadas são as impressas.

--plot IMAGEM desenha o arquivo todo (ou o intervalo --from S --to S) como uma
só imagem: PNG, ou SVG quando o nome termina em .svg (um nome que termina na
extensão de outro formato é recusado). No alto a altura (o pitch_hz acima, a
cada 46 ms, onde o som é sonoro e mais forte que -60 dBFS RMS) num eixo
musical que abrange as notas tocadas, uma linha e um nome para cada semitom
onde houver espaço, a curva interrompida a cada mudança de nota, e acima de
cada nota sustentada o seu desvio mediano em cents (sobre médias de 186 ms: o
vibrato se compensa; um glissando não sustenta nota). Abaixo um espectrograma,
a frequência para cima num eixo logarítmico a partir de 20 Hz (décadas
rotuladas), a cor dando o nível em dBFS (viridis, legenda à direita), a mesma
curva de altura por cima; depois os níveis de pico e RMS em dBFS, no mesmo eixo
do tempo, em segundos. O texto tem 2,2 % da altura da imagem. Com --plot o
relatório só é impresso quando --format ou --summary o pedem.
  --title TEXTO   o título da imagem (o nome do arquivo)
  --size LxA      o tamanho em pixels (1600x900; de 480x270 a 7680x4320)
Um arquivo longo é reduzido à largura da imagem enquanto é lido: a memória não
cresce com o comprimento dele.

Taxas diferentes de 44100 Hz são convertidas com a libsoxr em alta qualidade
(precisão de 20 bits, fase linear); taxas de 1000 a 768000 Hz são lidas, as
outras recusadas. O arquivo é lido, mixado e convertido bloco a bloco, de modo
que a memória não cresce com o comprimento dele; num terminal, o stderr mostra
o progresso de arquivos com mais de dez segundos.

Status de saída: 0 em caso de sucesso, 1 para uso errado, 2 quando o arquivo
não pode ser analisado (ausente, ilegível, vazio, não é áudio) ou uma imagem
ou gráfico não pode ser gravado. O arquivo nunca é escrito: um gráfico com o
nome do arquivo, ou de um dispositivo, um pipe nomeado ou qualquer outra coisa
que não seja um arquivo comum, é recusado.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display aceita oscilloscope, fourier, spectrogram, tuner ou level, não &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>não é possível criar a pasta &apos;%1&apos; para as imagens (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>não é possível criar a pasta &apos;%1&apos; para as imagens: um arquivo tem esse nome</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>não é possível abrir a pasta &apos;%1&apos; para as imagens (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>não é possível criar a imagem &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>não é possível gravar a imagem &apos;%1&apos; (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>não é possível gravar o gráfico &apos;%1&apos;: a pasta &apos;%2&apos; não existe</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>não é possível gravar o gráfico &apos;%1&apos;: &apos;%2&apos; não é uma pasta</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>não é possível gravar o gráfico &apos;%1&apos;: a pasta &apos;%2&apos; não pode ser aberta (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>não é possível gravar o gráfico &apos;%1&apos;: o nome é de uma pasta</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>é a gravação que está sendo lida</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>o gráfico não será gravado por cima de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>não é possível desenhar o gráfico &apos;%1&apos;: não há áudio no intervalo</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>não foi possível codificá-lo</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>não é possível gravar o gráfico &apos;%1&apos; (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Gravar de</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>O que o computador reproduz</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (desconectado: gravando a entrada padrão até que volte)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>Nenhum servidor de som encontrado: a placa de som virtual embutida toca o tom</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>é um pipe, não uma gravação</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>dura mais de %1 minutos</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>Tone</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Senoidal</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente de serra</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Ruído branco</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Ruído rosa</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Varredura, duas oitavas acima e de volta</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Sem batimentos</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Batimentos: um segundo tom %1 Hz acima</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Frequência do tom…</translation>
    </message>
</context>
<context>
    <name>TonescribeResources</name>
    <message>
        <source>Play / Pause</source>
        <translation>Iniciar / Pausar</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Osciloscópio</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformada de Fourier</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Mostrar rótulos</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Gerador de sinais</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Osciloscópio                         (amplitude em função do tempo)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Transformada de Fourier       (amplitude em função da frequência)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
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
        <translation>Sem altura</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Pressione Iniciar</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Pico %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Tom %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Afinação</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Notas como soam (instrumento em dó)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>Instrumento em si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Instrumento em mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>Instrumento em fá</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>Escrito %1 semitons acima</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>Escrito %1 semitons abaixo</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>%1 = 440 Hz (concert pitch)</source>
        <translation>%1 = 440 Hz (diapasão normal)</translation>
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
        <translation>O que o computador reproduz</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Microfone (a entrada padrão)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Nenhum servidor de som respondeu (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>A placa de som virtual embutida está em uso (%1): o Tonescribe grava ali o próprio tom.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe: as entradas de %1 (%2):</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 não tem entrada chamada &apos;%2&apos;; nada foi alterado. Suas entradas:</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>Tente &apos;tonescribe --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale aceita 1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history aceita um número de segundos de 2 a 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes aceita letters, german, solfege ou language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input precisa de um valor: playback, microphone ou o nome de uma entrada (tonescribe --list-inputs as mostra)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 aceita o Lá3 (A4) pelo qual afinar, em Hz de 415 a 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose aceita Bb, Eb, F, C ou semitons de -24 a 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display aceita oscilloscope, fourier, spectrogram, tuner ou level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone aceita a frequência a tocar, em Hz de 10 a 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform aceita sine, square, triangle, sawtooth, noise, pink ou sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats aceita um número de Hz de 0 a 20</translation>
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
        <translation>Uso: tonescribe [OPÇÃO]... [ARQUIVO]
Um osciloscópio de áudio, analisador de espectro e gerador de tons para a sala
de aula. Pressione Iniciar e veja o que o computador reproduz ou ouve; as setas
do teclado ligam o tom embutido e mudam sua altura e seu volume.

Opções:
  --input O_QUÊ    o que gravar, lembrado para a próxima vez:
                     playback    o que o computador reproduz (o padrão)
                     microphone  a entrada padrão
                     NOME        uma entrada do servidor de som
                                 (veja --list-inputs)
  --display O_QUÊ  a exibição ao iniciar: oscilloscope (padrão), fourier,
                   spectrogram (os últimos segundos, com a altura e as notas
                   sustentadas), tuner (a nota, quantos cents fora, a altura e o
                   nível) ou level (um medidor de nível sonoro em dB(A), dB(C)
                   ou dB(Z), rápido ou lento, com Leq e máximo); o menu de
                   contexto da exibição alterna entre as cinco
  --history SEGUNDOS  quantos segundos o espectrograma mostra (2 a 60; 10)
  --notes NOMES    como a janela nomeia as notas, lembrado para a próxima vez:
                     letters   C D E F G A B, A4 = 440 Hz
                     german    à alemã: H para si, B para si bemol
                     solfege   Dó Ré Mi Fá Sol Lá Si, Lá3 = 440 Hz
                     language  conforme o idioma da janela (o padrão)
  --a4 HZ          o Lá3 (A4) pelo qual afinar, de 415 a 466 (440), lembrado
                   para a próxima vez: 442 ou 443 para muitas orquestras, 415
                   para o barroco
  --transpose TOM  nomear as notas como a parte de um instrumento transpositor
                   as escreve, lembrado para a próxima vez: Bb (clarinete,
                   trompete), Eb (saxofone alto), F (trompa), C (como soam, o
                   padrão) ou semitons de -24 a 24; &quot;Afinação&quot; no menu de
                   contexto muda os dois
  --tone HZ        tocar o tom em HZ (10 a 22000, com um décimo) desde o início;
                   as setas seguem a partir daí
  --waveform O_QUÊ a forma do tom, guardada para o próximo início: sine (padrão,
                   a que as setas sempre tocaram), square, triangle, sawtooth
                   (de banda limitada), noise (branco), pink ou sweep (duas
                   oitavas acima e de volta em 10 s)
  --beats HZ       um segundo tom HZ acima do primeiro (0,1 a 20; 0 para
                   nenhum), guardado para o próximo início; &quot;Tom&quot; no menu de
                   contexto também escolhe a forma, os batimentos e a frequência
  --scale N        desenhar a janela inteira N vezes maior (1 a 4), para um
                   projetor ou o fundo da sala; reduzido, com uma linha em
                   stderr, quando a tela não consegue mostrá-la inteira
  --list-inputs    listar as entradas do servidor de som e sair
  --help           mostrar esta ajuda e sair
  --version        mostrar a versão e as bibliotecas em uso e sair
  ARQUIVO          uma gravação a tocar na janela como se estivesse sendo
                   gravada: um arquivo WAV, FLAC, Ogg ou MP3, ou qualquer outro
                   que o analisador leia; Pausa, Home (ao início) e, no menu de
                   contexto, Repetir e Fechar a controlam
As opções do próprio Qt (-platform, -style, -geometry, ...) são repassadas ao Qt.

Ambiente:
  TONESCRIBE_AUDIO=pulse|virtual  forçar o servidor PulseAudio (ou PipeWire) ou
                   a placa de som virtual embutida; por padrão o servidor é
                   usado quando responde em até dois segundos
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  onde a janela é mostrada
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  o idioma da janela e destas mensagens
                   (inglês, alemão, francês, espanhol, português do Brasil,
                   norueguês bokmål, italiano)
A escolha da entrada, os nomes das notas, a afinação, a forma do tom e as
escolhas do medidor de nível são guardados em
~/.config/Quillmere/Tonescribe.conf (Sound/Input, Display/Notes, Display/A4,
Display/Transpose, Tone/Voice, Tone/Beats, Level/Weighting, Level/Time, e a
calibração de cada entrada em LevelCalibration); o menu de contexto da exibição
(clique direito, a tecla Menu ou Shift+F10) também muda a entrada (&quot;Gravar
de&quot;), a afinação, o medidor de nível (e o calibra: tocar um nível conhecido,
digitá-lo) e o tom.
Ctrl+S salva a imagem da exibição (PNG) ou o som gravado desde Iniciar, no
máximo os últimos 30 segundos, em buffers inteiros de 4096 amostras até o que
está na tela (WAV, 16 bits, 44100 Hz, mono).

Status de saída: 0 quando tudo deu certo, 1 para uma opção errada, uma entrada
que o servidor de som não tem, um documento que não pode ser aberto, ou quando
não há área de trabalho gráfica para mostrar a janela (execute-o então com
xvfb-run).
</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnalyserRun</name>
    <message>
        <source>cannot write the output (%1)</source>
        <translation>impossible d&apos;écrire la sortie (%1)</translation>
    </message>
    <message>
        <source>cannot draw pictures: no whole buffer of %1 starts in the span</source>
        <translation>impossible de dessiner des images : aucun tampon complet de %1 ne commence dans l&apos;intervalle</translation>
    </message>
</context>
<context>
    <name>AudioFileReader</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>a pipe: waiting for audio to be written into it</source>
        <translation>un tube : en attente d&apos;audio</translation>
    </message>
    <message>
        <source>has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read</source>
        <translation>a une fréquence d&apos;échantillonnage de %1 Hz ; seules les fréquences de %2 à %3 Hz peuvent être lues</translation>
    </message>
    <message>
        <source>not audio that can be read from a pipe (a pipe carries formats that need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)</source>
        <translation>pas un son lisible depuis un tube (un tube ne transporte que des formats lisibles sans retour en arrière : WAV, AIFF, AU, W64, Ogg, MP3 ; libsndfile indique : %1)</translation>
    </message>
    <message>
        <source>not an audio file that can be read (libsndfile says: %1)</source>
        <translation>pas un fichier audio lisible (libsndfile indique : %1)</translation>
    </message>
    <message>
        <source>has no channels or no sample rate</source>
        <translation>n&apos;a pas de canaux ou pas de fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>cannot be read to the end (libsndfile says: %1)</source>
        <translation>ne peut pas être lu jusqu&apos;au bout (libsndfile indique : %1)</translation>
    </message>
    <message>
        <source>contains no audio samples</source>
        <translation>ne contient aucun échantillon audio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>is a directory, not an audio file</source>
        <translation>est un dossier, pas un fichier audio</translation>
    </message>
    <message>
        <source>is a device or socket, not an audio file</source>
        <translation>est un périphérique ou un socket, pas un fichier audio</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device)</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un tube, un socket ou un périphérique)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » :
%2.</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CFrameWnd</name>
    <message>
        <source>More menus</source>
        <translation>Autres menus</translation>
    </message>
</context>
<context>
    <name>CSingleDocTemplate</name>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
</context>
<context>
    <name>CTonescribeApp</name>
    <message>
        <source>at --scale %1 this screen could not show the whole display; it is drawn at --scale %2</source>
        <translation>avec --scale %1, cet écran ne peut pas montrer tout l&apos;affichage ; il est dessiné avec --scale %2</translation>
    </message>
</context>
<context>
    <name>CTonescribeDoc</name>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformée de Fourier</translation>
    </message>
    <message>
        <source>Error unable to set recording WAVEOUT device</source>
        <translation>Erreur : impossible de choisir le périphérique d&apos;enregistrement WAVEOUT</translation>
    </message>
    <message>
        <source>Can&apos;t open WAVE In Device!</source>
        <translation>Impossible d&apos;ouvrir le périphérique d&apos;entrée WAVE !</translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t allocate memory for WAVE buffer!
</source>
        <translation>ERREUR : impossible de réserver la mémoire du tampon WAVE !
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 1! -- %1
</source>
        <translation>Erreur lors de la préparation de WAVEHDR 1 ! -- %1
</translation>
    </message>
    <message>
        <source>Error preparing WAVEHDR 2! -- %1
</source>
        <translation>Erreur lors de la préparation de WAVEHDR 2 ! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 1! -- %1
</source>
        <translation>Erreur lors de la mise en file d&apos;attente de WAVEHDR 1 ! -- %1
</translation>
    </message>
    <message>
        <source>Error queueing WAVEHDR 2! -- %1
</source>
        <translation>Erreur lors de la mise en file d&apos;attente de WAVEHDR 2 ! -- %1
</translation>
    </message>
    <message>
        <source>Error starting record! -- %1
</source>
        <translation>Erreur au démarrage de l&apos;enregistrement ! -- %1
</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordeur</translation>
    </message>
    <message>
        <source>Picture (PNG)</source>
        <translation>Image (PNG)</translation>
    </message>
    <message>
        <source>Sound (WAV)</source>
        <translation>Son (WAV)</translation>
    </message>
    <message>
        <source>Could not save %1: Tonescribe saves pictures as PNG, JPEG or BMP and sounds as WAV.</source>
        <translation>Impossible d&apos;enregistrer %1 : Tonescribe enregistre les images en PNG, JPEG ou BMP et les sons en WAV.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press Play first.</source>
        <translation>Il n&apos;y a pas encore d&apos;image à enregistrer : appuyez d&apos;abord sur Démarrer.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: press Play first.</source>
        <translation>Rien n&apos;a encore été enregistré : appuyez d&apos;abord sur Démarrer.</translation>
    </message>
    <message>
        <source>Could not save %1: the picture could not be made as %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : l&apos;image n&apos;a pas pu être créée en %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; as a recording:
%2.</source>
        <translation>Impossible d’ouvrir « %1 » comme enregistrement :
%2.</translation>
    </message>
    <message>
        <source>no sound output: the recording plays through the displays, silently</source>
        <translation>pas de sortie son : l’enregistrement passe par les affichages, en silence</translation>
    </message>
    <message>
        <source>Only the first %1 of &quot;%2&quot; can be played: it %3.</source>
        <translation>Seul le début de « %2 » peut être lu, jusqu’à %1 : le fichier %3.</translation>
    </message>
</context>
<context>
    <name>CTonescribeView</name>
    <message>
        <source>Play / Pause</source>
        <translation>Démarrer / Pause</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformée de Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordeur</translation>
    </message>
    <message>
        <source>Right-click here (or press Shift+F10) for Play / Pause and to choose what to record: what the computer plays, the microphone or another input</source>
        <translation>Clic droit ici (ou Maj+F10) pour Démarrer / Pause et pour choisir ce qui est enregistré : ce que joue l&apos;ordinateur, le microphone ou une autre entrée</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>Calibrate the level</source>
        <translation>Étalonner le niveau</translation>
    </message>
    <message>
        <source>The level display reads %1 from %2 now.
Play a sound of known level into it (a calibrator&apos;s 94 dB at 1 kHz, or the reading of a sound level meter beside the microphone) and type that level, in dB SPL:</source>
        <translation>L&apos;affichage du niveau indique maintenant %1 pour %2.
Faites-y entrer un son de niveau connu (les 94 dB à 1 kHz d&apos;un calibreur, ou la lecture d&apos;un sonomètre posé près du micro) et tapez ce niveau, en dB SPL :</translation>
    </message>
    <message>
        <source>There is no level to calibrate from yet: press Play, play the sound of known level into the input, and calibrate while it sounds.</source>
        <translation>Il n&apos;y a pas encore de niveau pour l&apos;étalonnage : appuyez sur Démarrer, faites entrer le son de niveau connu et étalonnez pendant qu&apos;il sonne.</translation>
    </message>
    <message>
        <source>Tone frequency</source>
        <translation>Fréquence du son</translation>
    </message>
    <message>
        <source>The frequency to play, from 10 to 22000 Hz:</source>
        <translation>La fréquence à jouer, de 10 à 22000 Hz :</translation>
    </message>
    <message>
        <source>Open a recording…</source>
        <translation>Ouvrir un enregistrement…</translation>
    </message>
    <message>
        <source>Loop the recording</source>
        <translation>Lire l’enregistrement en boucle</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Fermer l’enregistrement</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>l&apos;affichage X « %1 » est injoignable</translation>
    </message>
    <message>
        <source>there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>il n&apos;y a pas de bureau graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>%1. It needs a graphical desktop; to run it without one, start it under a virtual X server: xvfb-run %2</source>
        <translation>%1. Il lui faut un bureau graphique ; pour s&apos;en passer, lancez-le dans un serveur X virtuel : xvfb-run %2</translation>
    </message>
</context>
<context>
    <name>DisplayDescription</name>
    <message>
        <source>%1 in tune</source>
        <translation>%1 juste</translation>
    </message>
    <message>
        <source>%1 plus %2 cent</source>
        <translation>%1 plus %2 cent</translation>
    </message>
    <message>
        <source>%1 plus %2 cents</source>
        <translation>%1 plus %2 cents</translation>
    </message>
    <message>
        <source>%1 minus %2 cent</source>
        <translation>%1 moins %2 cent</translation>
    </message>
    <message>
        <source>%1 minus %2 cents</source>
        <translation>%1 moins %2 cents</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>, paused</source>
        <translation>, en pause</translation>
    </message>
    <message>
        <source>No pitch</source>
        <translation>Pas de hauteur</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Rien enregistré pour le moment</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>%1 cent sharp</source>
        <translation>%1 cent trop haut</translation>
    </message>
    <message>
        <source>%1 cents sharp</source>
        <translation>%1 cents trop haut</translation>
    </message>
    <message>
        <source>%1 cent flat</source>
        <translation>%1 cent trop bas</translation>
    </message>
    <message>
        <source>%1 cents flat</source>
        <translation>%1 cents trop bas</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pendant %2</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Note tenue : %1</translation>
    </message>
    <message>
        <source>Last held %1, %2 ago</source>
        <translation>Dernière note tenue : %1, il y a %2</translation>
    </message>
    <message>
        <source>No note held in the last %1 seconds</source>
        <translation>Aucune note tenue dans les %1 dernières secondes</translation>
    </message>
    <message>
        <source>Fourier transform</source>
        <translation>Transformée de Fourier</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Accordeur</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>No peaks</source>
        <translation>Aucun pic</translation>
    </message>
    <message>
        <source>Strongest peaks %1</source>
        <translation>Pics les plus forts %1</translation>
    </message>
    <message>
        <source>. Pitch %1, %2</source>
        <translation>. Hauteur %1, %2</translation>
    </message>
    <message>
        <source>level %1 dB</source>
        <translation>niveau %1 dB</translation>
    </message>
    <message>
        <source>No frequency, %1</source>
        <translation>Pas de fréquence, %1</translation>
    </message>
    <message>
        <source>Frequency %1 Hz, %2%3</source>
        <translation>Fréquence %1 Hz, %2%3</translation>
    </message>
    <message>
        <source>%1 = %2 Hz</source>
        <translation>%1 = %2 Hz</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>instrument en si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>instrument en mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>instrument en fa</translation>
    </message>
    <message>
        <source>written %1 semitones up</source>
        <translation>écrit %1 demi-tons plus haut</translation>
    </message>
    <message>
        <source>written %1 semitones down</source>
        <translation>écrit %1 demi-tons plus bas</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>%1 decibels %2, %3; equivalent %4</source>
        <translation>%1 décibels %2, %3 ; équivalent %4</translation>
    </message>
    <message>
        <source>%1 decibels %2 relative to full scale, %3; equivalent %4</source>
        <translation>%1 décibels %2 par rapport à la pleine échelle, %3 ; équivalent %4</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau sonore</translation>
    </message>
    <message>
        <source>%1; %2 at %3 of %4</source>
        <translation>%1 ; %2 à %3 sur %4</translation>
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
        <translation>par div.</translation>
    </message>
</context>
<context>
    <name>IntroScreen</name>
    <message>
        <source>an audio oscilloscope designed for use in schools</source>
        <translation>un oscilloscope audio conçu pour l&apos;école</translation>
    </message>
    <message>
        <source>click on play to start the display</source>
        <translation>cliquez sur Démarrer pour lancer l&apos;affichage</translation>
    </message>
    <message>
        <source>page up and down change the timebase</source>
        <translation>Page préc./suiv. changent la base de temps</translation>
    </message>
    <message>
        <source>use cursor arrows to change pitch and volume of the signal generator</source>
        <translation>les flèches changent la hauteur et le volume du générateur</translation>
    </message>
    <message>
        <source>alternatively you can connect a microphone or play a media file</source>
        <translation>ou branchez un micro ou lisez un fichier audio</translation>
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
        <translation>%1 PE</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Appuyez sur Démarrer</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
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
        <translation>En pause</translation>
    </message>
    <message>
        <source>Calibrated for %1</source>
        <translation>Étalonné pour %1</translation>
    </message>
    <message>
        <source>Relative to full scale</source>
        <translation>Par rapport à la pleine échelle</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>Level meter</source>
        <translation>Sonomètre</translation>
    </message>
    <message>
        <source>A-weighted, dB(A)</source>
        <translation>Pondéré A, dB(A)</translation>
    </message>
    <message>
        <source>C-weighted, dB(C)</source>
        <translation>Pondéré C, dB(C)</translation>
    </message>
    <message>
        <source>Unweighted, dB(Z)</source>
        <translation>Non pondéré, dB(Z)</translation>
    </message>
    <message>
        <source>Fast (125 ms)</source>
        <translation>Rapide (125 ms)</translation>
    </message>
    <message>
        <source>Slow (1 s)</source>
        <translation>Lente (1 s)</translation>
    </message>
    <message>
        <source>Calibrate to a known level…</source>
        <translation>Étalonner sur un niveau connu…</translation>
    </message>
    <message>
        <source>Forget the calibration of this input</source>
        <translation>Oublier l’étalonnage de cette entrée</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not &apos;%1&apos;</source>
        <translation>--size prend LARGEURxHAUTEUR en pixels, de 1x1 à 7680x4320, pas « %1 »</translation>
    </message>
    <message>
        <source>--timebase takes 2.5ms or 250us, not &apos;%1&apos;</source>
        <translation>--timebase prend 2.5ms ou 250us, pas « %1 »</translation>
    </message>
    <message>
        <source>--every takes a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--every prend un nombre entier d&apos;au moins 1, pas « %1 »</translation>
    </message>
    <message>
        <source>%1 takes seconds (0 or more), not &apos;%2&apos;</source>
        <translation>%1 prend des secondes (0 ou plus), pas « %2 »</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR</source>
        <translation>%1 choisit des images : il faut --render DOSSIER</translation>
    </message>
    <message>
        <source>%1 chooses pictures: it needs --render DIR or --plot PICTURE</source>
        <translation>%1 choisit des images : il faut --render DOSSIER ou --plot IMAGE</translation>
    </message>
    <message>
        <source>--title names the plot: it needs --plot PICTURE</source>
        <translation>--title nomme le tracé : il faut --plot IMAGE</translation>
    </message>
    <message>
        <source>--size for --plot takes at least %1, not %2</source>
        <translation>--size pour --plot prend au moins %1, pas %2</translation>
    </message>
    <message>
        <source>--from comes after --to: no buffer would be drawn</source>
        <translation>--from vient après --to : aucun tampon ne serait dessiné</translation>
    </message>
    <message>
        <source>--plot writes PNG or SVG, not &apos;%1&apos;: end the picture&apos;s name in .png or .svg</source>
        <translation>--plot écrit du PNG ou du SVG, pas « %1 » : terminez le nom de l&apos;image par .png ou .svg</translation>
    </message>
    <message>
        <source>only one FILE may be given</source>
        <translation>un seul FICHIER peut être donné</translation>
    </message>
    <message>
        <source>--format takes text, csv, json or jsonl, not &apos;%1&apos;</source>
        <translation>--format prend text, csv, json ou jsonl, pas « %1 »</translation>
    </message>
    <message>
        <source>--plot takes the picture to write (.png or .svg)</source>
        <translation>--plot prend l&apos;image à écrire (.png ou .svg)</translation>
    </message>
    <message>
        <source>--render takes the folder to write the pictures into</source>
        <translation>--render prend le dossier où écrire les images</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>--summary lists the notes held with the summary; --held-notes lists them alone: give one</source>
        <translation>--summary liste les notes tenues avec le résumé, --held-notes seules : donnez l&apos;une des deux</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to name notes by, in Hz from 415 to 466, not &apos;%1&apos;</source>
        <translation>--a4 prend le la (A4) d&apos;après lequel nommer les notes, en Hz de 415 à 466, pas « %1 »</translation>
    </message>
    <message>
        <source>this build of the analyser writes no SVG pictures: end the picture&apos;s name in .png</source>
        <translation>cette version de l&apos;analyseur n&apos;écrit pas d&apos;images SVG : terminez le nom de l&apos;image par .png</translation>
    </message>
    <message>
        <source>--calibrate takes the level in dB SPL that 0 dBFS is, from 1 to 200, not &apos;%1&apos;</source>
        <translation>--calibrate prend le niveau en dB SPL que vaut 0 dBFS, de 1 à 200, pas « %1 »</translation>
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
        <translation>Niveaux sonores : le niveau RMS de chaque tampon à travers les pondérations
fréquentielles A et C d&apos;un sonomètre (IEC 61672-1), rms_a_dbfs et rms_c_dbfs,
suit pitch_confidence (sur la ligne measures, comme les deux dernières colonnes
CSV, comme clés en JSON). Le résumé ajoute laeq_dbfs, le niveau équivalent
pondéré A de tout le fichier, et lafmax_dbfs, son niveau pondéré A le plus haut
avec la pondération temporelle Fast (125 ms). --calibrate DB les donne en
dB SPL à la place, et leurs noms finissent par _dbspl : DB est le niveau en
dB SPL que vaut 0 dBFS, tel qu&apos;un calibreur ou un sonomètre placé à côté du
microphone l&apos;affiche.</translation>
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
        <translation>usage : tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]
         [--a4 HZ] [--render DOSSIER
         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size LxH]
         [--timebase 2.5ms|250us]
         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]
         FICHIER
       tonescribe-analyse --plot IMAGE [--title TEXTE] [--size LxH] [--from S]
         [--to S] [--a4 HZ] [--format ...] [--summary] FICHIER

Analyse un fichier audio exactement comme Tonescribe analyse ce qu&apos;il
enregistre et affiche la table des pics de chaque tampon.

FICHIER peut être tout ce que lit libsndfile (WAV, FLAC, Ogg, AIFF, ...) ; - lit
l&apos;entrée standard (n&apos;importe lequel de ces formats si elle est redirigée depuis
un fichier), et un tube est lu au fur et à mesure qu&apos;il est écrit (depuis un
tube, les formats lisibles sans retour en arrière : WAV, AIFF, AU, W64, Ogg,
MP3 ; pas FLAC). Ses canaux sont moyennés en mono, une fréquence
d&apos;échantillonnage autre que 44100 Hz est convertie, les échantillons deviennent
des entiers signés sur 16 bits, et le flux est découpé en tampons de 4096
échantillons (le dernier peut être plus court), analysés l&apos;un après l&apos;autre.
Pour chaque tampon :

  frame &lt;indice depuis 0&gt; samples &lt;nombre&gt; bins &lt;bins&gt; binwidth &lt;Hz par bin&gt; time &lt;s&gt;
  peak &lt;fréquence en Hz&gt; &lt;intensité&gt;      (une ligne par pic, croissante)
  readout &lt;Hz ou -&gt; Hz level &lt;dB&gt; dB &lt;fresh, stale ou none&gt;
  measures frequency_hz &lt;Hz&gt; pitch_hz &lt;Hz&gt; note &lt;nom&gt; cents &lt;c&gt; peak_dbfs &lt;dB&gt; rms_dbfs &lt;dB&gt;
           pitch_confidence &lt;0..1&gt;      (sur la même ligne)

Les mesures s&apos;ajoutent aux indications de l&apos;application, qu&apos;elles ne changent
pas : frequency_hz, la composante la plus forte affinée entre les bins (à
0,1 Hz près pour un sinus stable) ; pitch_hz, la hauteur que l&apos;oreille entend
(YIN : la période à laquelle le son se répète, affinée sur ses harmoniques
quand elles s&apos;accordent ; à tout niveau jusqu&apos;à -60 dBFS et en dessous, à la
bonne octave même si la fondamentale est faible ou absente ; aucune sur du
bruit ou du silence), avec la note la plus proche (A4 = 440 Hz), l&apos;écart en
cents et pitch_confidence (la netteté avec laquelle le son se répète, de 0 à
1) ; peak_dbfs et rms_dbfs, où 0 dBFS est un carré à pleine échelle et un sinus
à pleine échelle a un RMS de -3,01 dBFS. - signifie aucun ; un dernier tampon
court n&apos;a que des niveaux.
La sortie elle-même (clés, noms de colonnes, noms de notes, nombres avec un
point) est la même dans toutes les langues : des scripts la lisent.

--format csv écrit une ligne par tampon avec ces colonnes : frame, time_s,
samples, bins, bin_width_hz, peaks (leur nombre), readout_hz, readout_fresh,
level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,
pitch_confidence (vide pour aucun). --format json écrit un document JSON,
{&quot;frames&quot;: [...]}, avec un objet par tampon (une ligne chacun) ayant les mêmes
clés et peaks sous forme de liste de {&quot;hz&quot;, &quot;strength&quot;} (null pour aucun) ;
--format jsonl les objets seuls, un par ligne (JSON Lines). Un fichier qui
échoue en cours de route ferme quand même le document JSON, sur les tampons
lus, avec &quot;error&quot; qui dit pourquoi : un script garde ce qui a été lu, et le
code de sortie est 2. --summary écrit à la place une ligne pour tout le
fichier : duration_s, frames, l&apos;indication fraîche la plus fréquente, le niveau
RMS le plus bas et le plus haut d&apos;un tampon et le pic le plus haut, en dBFS ;
puis les notes tenues, comme --held-notes les liste. --held-notes écrit les
notes que tient l&apos;enregistrement au lieu des tampons, comme le tracé les nomme
(un glissando n&apos;en est pas une) : note, midi, start_s, length_s et cents,
l&apos;écart médian à la note (A4 = 440 Hz) ; une ligne, une rangée ou un objet
chacune, ou {&quot;notes&quot;: [...]} en JSON.

--a4 HZ nomme les notes d&apos;après ce la (A4) au lieu de 440 Hz (415 à 466 : 442
ou 443 pour beaucoup d&apos;orchestres, 415 pour le baroque) : note et cents, les
notes tenues, et les notes et cents du tracé.

time est le début du tampon, en secondes. L&apos;indication est ce que montre
l&apos;oscilloscope : la fréquence du pic le plus fort, fresh si elle a été trouvée
dans ce tampon, stale si elle est retenue d&apos;un tampon précédent (la fenêtre
l&apos;affiche plus sombre), - et none avant qu&apos;une ait été trouvée ; et le niveau
lissé.

--render DOSSIER dessine aussi, pour chaque tampon, l&apos;image que la fenêtre
montrerait, avec le code d&apos;affichage de l&apos;application elle-même, et l&apos;écrit
dans DOSSIER (créé s&apos;il manque) sous les noms frame-000000.png,
frame-000001.png, ... (numérotés comme les trames ci-dessus ; un fichier
existant de ce nom est remplacé). Aucun écran n&apos;est nécessaire.
  --display oscilloscope|fourier|spectrogram|tuner|level   quelle image
                  (oscilloscope) ; le spectrogramme montre les 10 s jusqu&apos;au
                  tampon, l&apos;accordeur sa note, comme la fenêtre les montre
  --size LxH      sa taille en pixels (800x600 ; au plus 7680x4320)
  --timebase 2.5ms|250us   le temps par division de l&apos;oscilloscope (2.5ms)
  --no-labels     sans les indications ni les étiquettes des pics (dans la
                  fenêtre, Affichage &gt; Afficher les étiquettes, décoché)
  --every N       un tampon choisi sur N, à partir du premier (1)
  --from S, --to S   seulement les tampons qui commencent de S à S secondes,
                  bornes comprises
Un dernier tampon de moins de 4096 échantillons n&apos;est pas dessiné : la fenêtre
ne dessine rien pour lui non plus. Les indications dessinées sont celles qui
sont affichées.

--plot IMAGE dessine tout le fichier (ou l&apos;intervalle --from S --to S) en une
seule image : PNG, ou SVG si le nom se termine par .svg (un nom terminé par
l&apos;extension d&apos;un autre format est refusé). En haut la hauteur (le pitch_hz
ci-dessus, toutes les 46 ms, là où le son est voisé et plus fort que -60 dBFS
RMS) sur un axe musical couvrant les notes jouées, un trait et un nom pour
chaque demi-ton quand il y a la place, la courbe interrompue à chaque
changement de note, et au-dessus de chaque note tenue son écart médian en
cents (sur des moyennes de 186 ms : le vibrato s&apos;annule ; un glissando ne tient
aucune note). En dessous un spectrogramme, la fréquence vers le haut sur un axe
logarithmique à partir de 20 Hz (décades étiquetées), la couleur donnant le
niveau en dBFS (viridis, légende à droite), la même courbe de hauteur
par-dessus ; puis les niveaux de crête et RMS en dBFS, sur le même axe du
temps, en secondes. Le texte fait 2,2 % de la hauteur de l&apos;image. Avec --plot,
le rapport n&apos;est affiché que si --format ou --summary le demande.
  --title TEXTE   le titre de l&apos;image (le nom du fichier)
  --size LxH      sa taille en pixels (1600x900 ; de 480x270 à 7680x4320)
Un long fichier est réduit à la largeur de l&apos;image pendant sa lecture : la
mémoire ne grandit pas avec sa longueur.

Les fréquences autres que 44100 Hz sont converties avec libsoxr en haute
qualité (précision de 20 bits, phase linéaire) ; les fréquences de 1000 à
768000 Hz sont lues, les autres refusées. Le fichier est lu, mixé et converti
bloc par bloc, si bien que la mémoire ne grandit pas avec sa longueur ; sur un
terminal, stderr montre la progression des fichiers de plus de dix secondes.

Code de sortie : 0 en cas de succès, 1 pour un mauvais usage, 2 si le fichier
ne peut pas être analysé (absent, illisible, vide, pas de l&apos;audio) ou si une
image ou un tracé ne peut pas être écrit. Le fichier n&apos;est jamais écrit : un
tracé nommé comme le fichier, ou comme un périphérique, un tube nommé ou tout
ce qui n&apos;est pas un fichier ordinaire, est refusé.
</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level, not &apos;%1&apos;</source>
        <translation>--display prend oscilloscope, fourier, spectrogram, tuner ou level, pas « %1 »</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>impossible de créer le dossier « %1 » pour les images (%2)</translation>
    </message>
    <message>
        <source>cannot make the folder &apos;%1&apos; for the pictures: a file has that name</source>
        <translation>impossible de créer le dossier « %1 » pour les images : un fichier porte ce nom</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos; for the pictures (%2)</source>
        <translation>impossible d&apos;ouvrir le dossier « %1 » pour les images (%2)</translation>
    </message>
    <message>
        <source>cannot make the picture &apos;%1&apos; (%2)</source>
        <translation>impossible de créer l&apos;image « %1 » (%2)</translation>
    </message>
    <message>
        <source>cannot write the picture &apos;%1&apos; (%2)</source>
        <translation>impossible d&apos;écrire l&apos;image « %1 » (%2)</translation>
    </message>
</context>
<context>
    <name>PlotWriter</name>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>impossible d&apos;écrire le tracé « %1 » : le dossier « %2 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; is not a folder</source>
        <translation>impossible d&apos;écrire le tracé « %1 » : « %2 » n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: the folder &apos;%2&apos; cannot be opened (%3)</source>
        <translation>impossible d&apos;écrire le tracé « %1 » : le dossier « %2 » ne peut pas être ouvert (%3)</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos;: it names a folder</source>
        <translation>impossible d&apos;écrire le tracé « %1 » : ce nom désigne un dossier</translation>
    </message>
    <message>
        <source>it is the recording being read</source>
        <translation>c&apos;est l&apos;enregistrement en cours de lecture</translation>
    </message>
    <message>
        <source>will not write the plot over &apos;%1&apos;: %2</source>
        <translation>le tracé ne sera pas écrit par-dessus « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot draw the plot &apos;%1&apos;: no audio in the span</source>
        <translation>impossible de dessiner le tracé « %1 » : pas de son dans l&apos;intervalle</translation>
    </message>
    <message>
        <source>it could not be encoded</source>
        <translation>il n&apos;a pas pu être encodé</translation>
    </message>
    <message>
        <source>cannot write the plot &apos;%1&apos; (%2)</source>
        <translation>impossible d&apos;écrire le tracé « %1 » (%2)</translation>
    </message>
</context>
<context>
    <name>RecordFromMenu</name>
    <message>
        <source>Record from</source>
        <translation>Enregistrer depuis</translation>
    </message>
    <message>
        <source>What the computer plays</source>
        <translation>Ce que joue l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source> (not connected: recording the default input until it is back)</source>
        <translation> (non connecté : l&apos;entrée par défaut est enregistrée jusqu&apos;à son retour)</translation>
    </message>
    <message>
        <source>No sound server was found: the built-in virtual sound card plays the tone</source>
        <translation>Aucun serveur de son trouvé : la carte son virtuelle intégrée joue le son</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>is a pipe, not a recording</source>
        <translation>est un tube, pas un enregistrement</translation>
    </message>
    <message>
        <source>is longer than %1 minutes</source>
        <translation>dure plus de %1 minutes</translation>
    </message>
</context>
<context>
    <name>SpectrogramFrame</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>Tone</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dents de scie</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Bruit blanc</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Bruit rose</translation>
    </message>
    <message>
        <source>Sweep, two octaves up and back</source>
        <translation>Balayage, deux octaves vers le haut et retour</translation>
    </message>
    <message>
        <source>No beats</source>
        <translation>Pas de battements</translation>
    </message>
    <message>
        <source>Beats: a second tone %1 Hz above</source>
        <translation>Battements : un second son %1 Hz au-dessus</translation>
    </message>
    <message>
        <source>Tone frequency…</source>
        <translation>Fréquence du son…</translation>
    </message>
</context>
<context>
    <name>TonescribeResources</name>
    <message>
        <source>Play / Pause</source>
        <translation>Démarrer / Pause</translation>
    </message>
    <message>
        <source>Oscilloscope</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Fourier Transform</source>
        <translation>Transformée de Fourier</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Afficher les étiquettes</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Générateur de signal</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Oscilloscope                  (amplitude vs time)</source>
        <extracomment>The spaces line up the two brackets of the menu&apos;s first two items.</extracomment>
        <translation>Oscilloscope                       (amplitude en fonction du temps)</translation>
    </message>
    <message>
        <source>Fourier Transform       (amplitude vs frequency)</source>
        <translation>Transformée de Fourier       (amplitude en fonction de la fréquence)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>Pas de hauteur</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>Appuyez sur Démarrer</translation>
    </message>
    <message>
        <source>Peak %1 dBFS   RMS %2 dBFS</source>
        <translation>Crête %1 dBFS   RMS %2 dBFS</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Tone %1 Hz</source>
        <translation>Son %1 Hz</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>TuningMenu</name>
    <message>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Notes as they sound (C instrument)</source>
        <translation>Notes telles qu&apos;elles sonnent (instrument en ut)</translation>
    </message>
    <message>
        <source>B♭ instrument</source>
        <translation>Instrument en si♭</translation>
    </message>
    <message>
        <source>E♭ instrument</source>
        <translation>Instrument en mi♭</translation>
    </message>
    <message>
        <source>F instrument</source>
        <translation>Instrument en fa</translation>
    </message>
    <message>
        <source>Written %1 semitones up</source>
        <translation>Écrit %1 demi-tons plus haut</translation>
    </message>
    <message>
        <source>Written %1 semitones down</source>
        <translation>Écrit %1 demi-tons plus bas</translation>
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
        <translation>%1 = 415 Hz (baroque)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>What the computer plays</source>
        <translation>Ce que joue l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Microphone (the default input)</source>
        <translation>Microphone (l&apos;entrée par défaut)</translation>
    </message>
    <message>
        <source>No sound server answered (%1).</source>
        <translation>Aucun serveur de son n&apos;a répondu (%1).</translation>
    </message>
    <message>
        <source>The built-in virtual sound card is in use (%1): Tonescribe records its own tone there.</source>
        <translation>La carte son virtuelle intégrée est utilisée (%1) : Tonescribe y enregistre son propre son.</translation>
    </message>
    <message>
        <source>Tonescribe: the inputs of %1 (%2):</source>
        <translation>Tonescribe : les entrées de %1 (%2) :</translation>
    </message>
    <message>
        <source>%1 has no input named &apos;%2&apos;; nothing was changed. Its inputs:</source>
        <translation>%1 n&apos;a pas d&apos;entrée nommée « %2 » ; rien n&apos;a été changé. Ses entrées :</translation>
    </message>
    <message>
        <source>Try &apos;tonescribe --help&apos; for more information.</source>
        <translation>Essayez « tonescribe --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2, 3 or 4</source>
        <translation>--scale prend 1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>--history takes a number of seconds from 2 to 60</source>
        <translation>--history prend un nombre de secondes de 2 à 60</translation>
    </message>
    <message>
        <source>--notes takes letters, german, solfege or language</source>
        <translation>--notes prend letters, german, solfege ou language</translation>
    </message>
    <message>
        <source>--input needs a value: playback, microphone or an input&apos;s name (tonescribe --list-inputs shows them)</source>
        <translation>--input demande une valeur : playback, microphone ou le nom d&apos;une entrée (tonescribe --list-inputs les montre)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>--a4 takes the A4 to tune to, in Hz from 415 to 466</source>
        <translation>--a4 prend le la (A4) sur lequel s&apos;accorder, en Hz de 415 à 466</translation>
    </message>
    <message>
        <source>--transpose takes Bb, Eb, F, C or semitones from -24 to 24</source>
        <translation>--transpose prend Bb, Eb, F, C ou des demi-tons de -24 à 24</translation>
    </message>
    <message>
        <source>--display takes oscilloscope, fourier, spectrogram, tuner or level</source>
        <translation>--display prend oscilloscope, fourier, spectrogram, tuner ou level</translation>
    </message>
    <message>
        <source>--tone takes the frequency to play, in Hz from 10 to 22000</source>
        <translation>--tone prend la fréquence à jouer, en Hz de 10 à 22000</translation>
    </message>
    <message>
        <source>--waveform takes sine, square, triangle, sawtooth, noise, pink or sweep</source>
        <translation>--waveform prend sine, square, triangle, sawtooth, noise, pink ou sweep</translation>
    </message>
    <message>
        <source>--beats takes a number of Hz from 0 to 20</source>
        <translation>--beats prend un nombre de Hz de 0 à 20</translation>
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
        <translation>Usage : tonescribe [OPTION]... [FICHIER]
Un oscilloscope audio, un analyseur de spectre et un générateur de son pour la
classe. Appuyez sur Démarrer et regardez ce que l&apos;ordinateur joue ou entend ;
les flèches du clavier allument le son intégré et changent sa hauteur et son
volume.

Options :
  --input QUOI     ce qui est enregistré, retenu pour le prochain démarrage :
                     playback    ce que joue l&apos;ordinateur (par défaut)
                     microphone  l&apos;entrée par défaut
                     NOM         une entrée du serveur de son
                                 (voir --list-inputs)
  --display QUOI   l&apos;affichage au démarrage : oscilloscope (par défaut),
                   fourier, spectrogram (les dernières secondes, avec la hauteur
                   et les notes tenues), tuner (la note, l&apos;écart en cents, la
                   hauteur et le niveau) ou level (un sonomètre en dB(A), dB(C)
                   ou dB(Z), rapide ou lent, avec Leq et maximum) ; le menu
                   contextuel de l&apos;affichage passe de l&apos;un à l&apos;autre des cinq
  --history SECONDES  le nombre de secondes que montre le spectrogramme
                   (2 à 60 ; 10)
  --notes NOMS     comment la fenêtre nomme les notes, retenu pour le prochain
                   démarrage :
                     letters   C D E F G A B, A4 = 440 Hz
                     german    à l&apos;allemande : H pour si, B pour si bémol
                     solfege   Do Ré Mi Fa Sol La Si, La3 = 440 Hz
                     language  selon la langue de la fenêtre (par défaut)
  --a4 HZ          le la (A4) sur lequel s&apos;accorder, de 415 à 466 (440), retenu
                   pour le prochain démarrage : 442 ou 443 pour beaucoup
                   d&apos;orchestres, 415 pour le baroque
  --transpose TON  nommer les notes comme les écrit la partie d&apos;un instrument
                   transpositeur, retenu pour le prochain démarrage : Bb
                   (clarinette, trompette), Eb (saxophone alto), F (cor), C
                   (telles qu&apos;elles sonnent, par défaut) ou des demi-tons de
                   -24 à 24 ; « Accord » dans le menu contextuel change les
                   deux
  --tone HZ        jouer le son à HZ (10 à 22000, au dixième) dès le démarrage ;
                   les flèches partent de là
  --waveform QUOI  la forme du son, retenue pour le prochain démarrage : sine
                   (par défaut, celle que les flèches ont toujours jouée),
                   square, triangle, sawtooth (à bande limitée), noise (blanc),
                   pink ou sweep (deux octaves vers le haut et retour en 10 s)
  --beats HZ       un second son HZ au-dessus du premier (0,1 à 20 ; 0 pour
                   aucun), retenu pour le prochain démarrage ; « Son » dans le
                   menu contextuel choisit aussi la forme, les battements et la
                   fréquence
  --scale N        dessiner toute la fenêtre N fois plus grande (1 à 4), pour
                   un vidéoprojecteur ou le fond de la salle ; réduit, avec une
                   ligne sur stderr, si l&apos;écran ne peut pas tout montrer
  --list-inputs    lister les entrées du serveur de son, puis quitter
  --help           afficher cette aide, puis quitter
  --version        afficher la version et les bibliothèques utilisées, puis
                   quitter
  FICHIER          un enregistrement à lire dans la fenêtre comme s&apos;il était
                   enregistré : un fichier WAV, FLAC, Ogg ou MP3, ou tout autre
                   que l&apos;analyseur lit ; Pause, Début (au commencement) et, dans
                   le menu contextuel, la boucle et la fermeture le pilotent
Les options propres à Qt (-platform, -style, -geometry, ...) sont transmises à
Qt.

Environnement :
  TONESCRIBE_AUDIO=pulse|virtual  imposer le serveur PulseAudio (ou PipeWire)
                   ou la carte son virtuelle intégrée ; par défaut le serveur
                   est utilisé s&apos;il répond dans les deux secondes
  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  où la fenêtre s&apos;affiche
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  la langue de la fenêtre et de ces
                   messages (anglais, allemand, français, espagnol, portugais
                   du Brésil, norvégien bokmål, italien)
Le choix de l&apos;entrée, les noms des notes, l&apos;accord, la forme du son et les
choix du sonomètre sont retenus dans ~/.config/Quillmere/Tonescribe.conf
(Sound/Input, Display/Notes, Display/A4, Display/Transpose, Tone/Voice,
Tone/Beats, Level/Weighting, Level/Time, et l&apos;étalonnage de chaque entrée sous
LevelCalibration) ; le menu contextuel de l&apos;affichage (clic droit, la touche
Menu ou Maj+F10) change aussi l&apos;entrée (« Enregistrer depuis »), l&apos;accord, le
sonomètre (et l&apos;étalonne : jouer un niveau connu, le taper) et le son.
Ctrl+S enregistre l&apos;image de l&apos;affichage (PNG) ou le son enregistré depuis
Démarrer, au plus ses 30 dernières secondes, en tampons entiers de 4096
échantillons jusqu&apos;à celui qui est à l&apos;écran (WAV, 16 bits, 44100 Hz, mono).

Code de sortie : 0 si tout s&apos;est bien passé, 1 pour une option erronée, une
entrée que le serveur de son n&apos;a pas, un document qui ne peut pas être ouvert,
ou s&apos;il n&apos;y a pas de bureau graphique où afficher la fenêtre (lancez-le alors
avec xvfb-run).
</translation>
    </message>
</context>
</TS>

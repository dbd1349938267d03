<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Downloaded Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Correggi tag MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trova testi↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>DownloadedOperateWd</source>
        <translation>DownloadedOperateWd</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>Il convertitore non è in esecuzione</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>DownloadingOperateWd</source>
        <translation>DownloadingOperateWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>20.57MB/s</source>
        <translation>20.57MB/s</translation>
    </message>
    <message>
        <source>896MB/1.30GB</source>
        <translation>896MB/1.30GB</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Il download richiede l&apos;accesso al sito di origine.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Questo è un video privato.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Nessun accesso a questo contenuto.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Questo elenco non contiene video.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Per YouTube: un&apos;intensità elevata può migliorare la velocità ma può causare un blocco temporaneo dell&apos;IP</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Download in corso(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Download massimi:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modificato con successo.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>La posizione di download attuale è</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Puoi modificarla nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 attività</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 attività</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 attività</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 attività</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 attività</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Non è stato possibile aprire un file manager per mostrare questo file.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Cerca file locali</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Cerca file locali</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nessun risultato per </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Vuoi davvero eliminare questo file?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Questo brano è già nella playlist.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Non è stato possibile aprire un file manager per mostrare questo file.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Riproduci tutto</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Ancora nessun file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerca parole chiave o incolla un URL da &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; per scaricare i file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se non trovi il file scaricato, controlla in &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Scaricati&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>PlayerWidget</source>
        <translation>PlayerWidget</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Precedente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Riproduci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Successivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Nessuna musica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ripeti brano&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A non è supportato da %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti brano</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Questo file non può essere riprodotto: %1</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>PlayerlistWd</source>
        <translation>PlayerlistWd</translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation>Coda di riproduzione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Chiudi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 brani nella playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Svuota l&apos;elenco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>PlaylistItemWd</source>
        <translation>PlaylistItemWd</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Riproduci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Elimina&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 brani nella playlist</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>End the live stream download?</source>
        <translation>Terminare il download della diretta?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Non ricordarmelo più.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>quintor_menuClass</name>
    <message>
        <source>quintor_menu</source>
        <translation>quintor_menu</translation>
    </message>
    <message>
        <source>Add to Converter</source>
        <translation>Aggiungi al convertitore</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Aggiungi al compressore</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Aggiungi al taglio</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Aggiungi all&apos;unione</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Fai clic per vedere &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWdClass</name>
    <message>
        <source>DownloadWarningWd</source>
        <translation>DownloadWarningWd</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Per i download da YouTube: scaricare troppi video in poco tempo può causare un blocco temporaneo dell&apos;IP da parte di YouTube. Consigliamo di limitare il totale dei download (ad es. meno di 500 al giorno) e di ridurre il numero massimo di download simultanei (ad es. 3 o meno).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Questo contenuto è privato o non disponibile</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorizza per sbloccare il download di video con limiti di età,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Guarda più tardi, video piaciuti e altri contenuti privati.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Dopo l’accesso, cerca di nuovo per accedere al contenuto.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Nessun accesso a questo contenuto</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Chiedi a chi ha caricato il contenuto di concederti l’accesso,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>poi potrai scaricarlo.</translation>
    </message>
    <message>
        <source>RequestLoginWd</source>
        <translation>RequestLoginWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Meno di 4 minuti</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 minuti</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Oltre 20 minuti</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest’anno</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Salta già scaricati</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Download multiplo</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Scarica canale</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Scarica account</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Mi piace</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Tutti i siti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>All tabs</source>
        <translation>Tutte le schede</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Apri una nuova scheda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Fai clic qui per scaricare musica e video</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Pulsante di download rapido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Come scaricare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niente da analizzare. Riproduci prima un video o un file audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorizza TikTok per scaricare preferiti, video piaciuti e video privati.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorizza YouTube per scaricare video con limiti di età, Guarda più tardi, video piaciuti e contenuti privati.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>La pagina iniziale non è disponibile.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Digita l&apos;indirizzo di un sito nella casella qui sopra.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation>FullFrameWebview</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWdClass</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>SearchListItemAudioWd</source>
        <translation>SearchListItemAudioWd</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>SearchListItemVideoWd</source>
        <translation>SearchListItemVideoWd</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Parse Window</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Incolla l&apos;URL da scaricare</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Incolla un URL per riga. Premi Invio per aggiungerne altri.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Scarica come</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Posizione del file</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Rileva URL negli appunti  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizza URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se la qualità scelta non è disponibile, verrà salvata la qualità più simile presente.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona posizione</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nessun URL valido</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>PlaylistBox</source>
        <translation>PlaylistBox</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Questo video fa parte di una playlist. Vuoi l&apos;intera playlist o solo il clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Scarica clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alcuni link sono video di una playlist. Vuoi scaricare l&apos;intera playlist o solo i clip?</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>parse_url_guid</source>
        <translation>parse_url_guid</translation>
    </message>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Fai clic per incollare gli URL</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 attività</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Qualità migliore</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB di cache cancellati.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>cancella ora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>di cache</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Non è stato possibile verificare il programma di installazione, quindi non è stato avviato.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Non è stato possibile avviare il programma di installazione.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;È disponibile una nuova versione. Vuoi aggiornare ora?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note di rilascio:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>È disponibile la nuova versione %1. Vuoi aggiornare ora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Riprova, oppure scarica l&apos;aggiornamento manualmente dal nostro sito web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clicca qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Stai usando una versione obsoleta. Aggiorna ora per continuare. Ci vorrà solo un momento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Note di rilascio:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Uscendo verrà chiuso %1 e l&apos;aggiornamento verrà interrotto. 
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sei aggiornato!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Hai l&apos;ultima versione 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gli aggiornamenti disponibili verranno scaricati e installati automaticamente, oppure puoi scaricarli manualmente dal nostro sito web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clicca qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gli aggiornamenti disponibili verranno scaricati e installati automaticamente, oppure puoi scaricarli manualmente dal nostro sito web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clicca qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Uscendo verrà chiuso %1 e l&apos;aggiornamento verrà interrotto. 
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Ricerca aggiornamenti ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sei aggiornato!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alcuni video potrebbero non avere la qualità scelta. In tal caso verranno scaricati nella qualità più vicina.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Scegli una lingua dei sottotitoli da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Scegli una lingua dell&apos;audio da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Download simultanei massimi</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Per i download da YouTube: un&apos;intensità elevata può migliorare la velocità, ma può causare un blocco temporaneo dell&apos;IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Salta i duplicati nelle playlist e nei risultati di ricerca</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Salta i file già scaricati nei download multipli</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Riprendi i download interrotti all&apos;avvio dell&apos;app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Scarica testo</translation>
    </message>
    <message>
        <source>Lrc</source>
        <translation>Lrc</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>Srt</source>
        <translation>Srt</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Salva i testi come file locali</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salva i testi nei tag ID3 (formato USLT)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Percorso di download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libera spazio su disco senza eliminare i file scaricati.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB di cache, cancella ora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Avvia il programma all&apos;accesso</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Nascondi i siti per adulti nel programma</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>notification_sttting</source>
        <translation>notification_sttting</translation>
    </message>
    <message>
        <source>When close the panel</source>
        <translation>Alla chiusura del pannello</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostra una notifica al termine del download</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostra tutti i contenuti per adulti</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>SearchListNextWd</source>
        <translation>SearchListNextWd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>SearchLoadingWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>SearchNoFound</source>
        <translation>SearchNoFound</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La ricerca non è riuscita. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Questo canale non ha video.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Questo utente non ha pubblicato video.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>I video piaciuti di questo utente sono privati o assenti.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>I preferiti di questo utente sono vuoti.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La ricerca non è riuscita. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download multiplo</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alcuni video non sono stati caricati.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostra tutto &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Nessun altro risultato</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>I file sono già stati scaricati.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Seleziona per scaricare.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorizza TikTok per attivare la ricerca nell&apos;app e sbloccare</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>preferiti, video piaciuti e video privati.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Scarica hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>SearchListItemWd</source>
        <translation>SearchListItemWd</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Il video ha più versioni linguistiche (tracce audio). Scegli quella che preferisci.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sottotitoli/testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Accedi al tuo account YouTube e riprova.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambia </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto aggiunta alla cartella locale: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controlla la connessione di rete</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download non riuscito, riprova</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Cambia </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Elenco cronologia ricerche</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Cerca qualsiasi contenuto che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copia un link di musica o video e fai clic su &quot;%1&quot; per scaricarlo.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come scaricare?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Cerca per parole chiave o incolla qui l&apos;URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Siti popolari</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Vedi tutto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Vedi tutto</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Vedi la guida rapida</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Sito</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Come scaricare</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come scaricare?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Digita brani, artisti, album o testi. Poi fai clic sul pulsante Cerca.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Suggerimento 1. Fai clic su &quot;MP3&quot; o &quot;MP4&quot; per scaricare subito secondo le tue impostazioni.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Suggerimento 2. Fai clic su &quot;Scarica&quot; per scegliere formato e qualità e scaricare.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai domande? Vai al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro assistenza&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Come scaricare dai siti</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Come scaricare dai siti supportati?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Vai al sito che ti interessa.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Riproduci il video o l&apos;audio che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Fai clic sul pulsante di download e scegli formato e qualità.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, capito.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Fai clic su &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; per scaricare con un solo clic. Formato e qualità attuali: %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione sarà inviata al team di assistenza</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo email di contatto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua email (obbligatoria)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;email non può essere vuota.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Inviato</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia posizione del file</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Vai al sito web che ti interessa.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Riproduci la musica o il video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Fai clic su Scarica e scegli la qualità.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Domande? Vai al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro assistenza&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search or Paste URL</source>
        <translation>Cerca o incolla URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Incolla URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Aiuto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Riduci a icona&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Ingrandisci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Chiudi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISCO PIENO</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>CARTELLA NON SCRIVIBILE</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>NON È UN FILE AUDIO COMPLETO</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>NON È UN FILE VIDEO COMPLETO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLLO NON SUPPORTATO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INIZIALIZZAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL NON VALIDO</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INCLUSO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBILE RISOLVERE IL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBILE RISOLVERE L&apos;HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>IMPOSSIBILE CONNETTERSI</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RISPOSTA ANOMALA DEL SERVER</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESSO REMOTO NEGATO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ACCETTAZIONE FTP NON RIUSCITA</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RISPOSTA PASS FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIMEOUT ACCETTAZIONE FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RISPOSTA PASV FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 ANOMALO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBILE OTTENERE L&apos;HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBILE IMPOSTARE IL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FILE INCOMPLETO</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBILE RECUPERARE IL FILE FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRORE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP HA RESTITUITO UN ERRORE</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRORE DI SCRITTURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>CARICAMENTO NON RIUSCITO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRORE DI LETTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA INSUFFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>OPERAZIONE SCADUTA</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>PORT FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBILE USARE REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRORE DI INTERVALLO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRORE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>RIPRESA DEL DOWNLOAD NON VALIDA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBILE LEGGERE IL FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>IMPOSSIBILE ESEGUIRE IL BIND LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>RICERCA LDAP NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNZIONE NON TROVATA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROTTO DA CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGOMENTO DI FUNZIONE NON VALIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACCIA NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROPPI REINDIRIZZAMENTI</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTASSI OPZIONE TELNET NON VALIDA</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETO50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETO51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NESSUN DATO RICEVUTO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTORE SSL NON TROVATO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSTAZIONE MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRORE DI INVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRORE DI RICEZIONE</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON IL CERTIFICATO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRORE DI CIFRATURA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICA DEL PEER NON RIUSCITA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICA DEL CONTENUTO NON VALIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDO</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DIMENSIONE FILE SUPERATA</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>USO DI SSL NON RIUSCITO</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>RIAVVOLGIMENTO DELL&apos;INVIO NON RIUSCITO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INIZIALIZZAZIONE MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ACCESSO NEGATO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NON TROVATO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMESSO NEGATO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO PIENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAZIONE NON CONSENTITA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID SCONOSCIUTO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>IL FILE REMOTO ESISTE GIÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: UTENTE INESISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIONE RICHIESTA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FILE DI CERTIFICATO CA NON VALIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FILE REMOTO NON TROVATO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRORE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>CHIUSURA SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FILE CRL NON VALIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRORE DELL&apos;EMITTENTE SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>PRET FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRORE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRORE DI SESSIONE RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ELENCO FILE FTP NON VALIDO</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCCO NON RIUSCITO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NESSUNA CONNESSIONE DISPONIBILE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CHIAVE PUBBLICA SSL FISSATA NON CORRISPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATO DEL CERTIFICATO SSL NON VALIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRORE DI FLUSSO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHIAMATA API RICORSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRORE DI AUTENTICAZIONE</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRORE DI APERTURA DEL FILE</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRORE INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRORE DI DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRORE DI ANALISI DELL&apos;URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: RICHIESTA NON VALIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NON AUTORIZZATO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACCESSO VIETATO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: FILE NON TROVATO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RISORSA NON CONSENTITA</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NON ACCETTABILE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAZIONE PROXY RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NON PIÙ DISPONIBILE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: PRECONDIZIONE NON SODDISFATTA</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DELLA RICHIESTA TROPPO LUNGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRORE INTERNO DEL SERVER</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: IL SERVER NON SUPPORTA LA RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRORE DEL GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIZIO NON DISPONIBILE</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>TROPPE RICHIESTE, RIPROVA PIÙ TARDI</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PAGINA NON TROVATA</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>IMPOSSIBILE RAGGIUNGERE IL SITO</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>INDIRIZZO DEL SITO NON TROVATO</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>IL SITO NON HA RISPOSTO IN TEMPO</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Fai clic qui per selezionare più elementi da scaricare.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Scopri come scaricare direttamente con il browser web.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Scarica qui audio ad alta risoluzione o video HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controlla la connessione
di rete.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Riprova</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Cambia indirizzo e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Puoi cambiare l&apos;indirizzo e-mail solo una volta al
mese. Per la verifica è richiesta la password.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail attuale</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuovo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>L&apos;e-mail non è registrata.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La password deve avere 6-18 caratteri.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>L&apos;indirizzo e-mail è stato cambiato.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Questa pagina di accesso non è stata aperta: non appartiene al sito in cui hai cercato.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Impossibile scrivere in questa cartella. Scegline un'altra.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Al momento questa pagina non è raggiungibile; controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>La pagina ha risposto con un errore (HTTP %1). Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Questa anteprima non può essere mostrata.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DAL VIVO</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Più popolari</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Mi piace</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Sottotitoli/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest'anno</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Meno di 4 minuti</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>Da 4 a 20 minuti</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Più di 20 minuti</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Codice errore(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: non installato</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: non eseguibile</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>Non è stato possibile leggere la libreria. Il file è stato conservato come %1 ed è stata creata una nuova libreria.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Il file della libreria era danneggiato. È stato conservato come %1 e i download ancora leggibili sono stati mantenuti nella libreria.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Un altro programma sta usando il database della libreria. La libreria attende che si liberi e le modifiche verranno salvate non appena sarà libero.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>Impossibile salvare il database della libreria: %1. La libreria conserva le modifiche, che verranno salvate non appena il file potrà essere di nuovo scritto.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>il file o la sua cartella sono di sola lettura</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>il disco si rifiuta di scriverlo</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>La cartella della libreria %1 non è presente. L'unità è collegata? I suoi download restano nella libreria e verranno mostrati di nuovo quando la cartella sarà tornata e il programma verrà riavviato.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Non è stato possibile leggere dalla libreria la cartella di download. I download vengono salvati in %1 finché non scegli un altro Percorso di download nelle Impostazioni.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>La cartella di download %1 non può essere usata. I download vengono salvati in %2 finché non scegli un altro Percorso di download nelle Impostazioni.</translation>
    </message>
</context>
</TS>

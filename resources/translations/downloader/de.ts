<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-Tags automatisch korrigieren↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songtexte finden↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>Der Konverter läuft nicht</translation>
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
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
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
        <translation>Anmelden</translation>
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
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Der Download erfordert eine Anmeldung auf der Quellseite.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dies ist ein privates Video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Kein Zugriff auf diesen Inhalt.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Diese Liste enthält keine Videos.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengefügt</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Für YouTube-Downloads: Eine hohe Intensität kann die Geschwindigkeit erhöhen, aber zu einer vorübergehenden IP-Sperre führen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Wird heruntergeladen(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. Downloads:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengefügt ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Ihr aktueller Download-Speicherort ist</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Sie können ihn in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Download</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 Downloads</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 Downloads</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 Downloads</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 Downloads</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 Downloads</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Es konnte kein Dateimanager geöffnet werden, um diese Datei anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Keine Treffer für </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dieser Titel ist bereits in Ihrer Wiedergabeliste.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Es konnte kein Dateimanager geöffnet werden, um diese Datei anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Alle abspielen</translation>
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
        <translation>Noch keine Dateien</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte suchen Sie nach Stichwörtern oder fügen Sie eine URL unter &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; ein, um Dateien herunterzuladen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Wenn Sie die heruntergeladene Datei nicht finden, sehen Sie unter &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Heruntergeladen&lt;/span&gt; nach.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Zurück&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Abspielen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Weiter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Titel wiederholen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Lautstärke&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Wiedergabeliste&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-Audio wird von %1 nicht unterstützt</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Titel wiederholen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Diese Datei kann nicht abgespielt werden: %1</translation>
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
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Schließen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 Titel in der Wiedergabeliste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Liste leeren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Liste leeren</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Abspielen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Löschen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 Titel in der Wiedergabeliste</translation>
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
        <translation>Download des Livestreams beenden?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nicht mehr erinnern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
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
        <translation>Zum Konverter hinzufügen</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Zum Kompressor hinzufügen</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Zum Trimmer hinzufügen</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Zum Zusammenfügen hinzufügen</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Dateidownload abgeschlossen.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Zum Ansehen klicken &gt;</translation>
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
        <translation>Für YouTube-Downloads: Wer in kurzer Zeit sehr viele Videos herunterlädt, kann von YouTube vorübergehend per IP gesperrt werden. Wir empfehlen, die Downloads insgesamt zu begrenzen (z. B. unter 500 pro Tag) und die maximale Zahl gleichzeitiger Downloads zu senken (z. B. 3 oder weniger).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Dieser Inhalt ist privat oder nicht verfügbar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Bitte autorisieren Sie sich, um Downloads von altersbeschränkten</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Videos, „Später ansehen“, „Mag ich“-Videos und anderen privaten Inhalten freizuschalten.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Bitte suchen Sie nach der Anmeldung erneut, um auf den Inhalt zuzugreifen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Kein Zugriff auf diesen Inhalt</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Bitten Sie den Uploader, Ihnen Zugriff zu gewähren,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>dann können Sie ihn herunterladen.</translation>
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
        <translation>Dauer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Unter 4 Minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 Minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Über 20 Minuten</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Bereits geladene überspringen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Massendownload</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanal herunterladen</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Konto herunterladen</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  Videos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Alle Tabs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Neuen Tab öffnen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Hier klicken, um Musik und Videos herunterzuladen</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Schnell-Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;So wird heruntergeladen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nichts zu analysieren. Bitte zuerst ein Video oder eine Audiodatei abspielen.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisiere TikTok, um Favoriten, gelikte und private Videos herunterzuladen.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisiere YouTube, um altersbeschränkte Videos, Später ansehen, gelikte Videos und private Inhalte herunterzuladen.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>Die Startseite ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Geben Sie oben die Adresse einer Website ein.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Liedtext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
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
        <translation>URL zum Herunterladen einfügen</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Eine URL pro Zeile einfügen. Mit der Eingabetaste weitere URLs hinzufügen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Herunterladen als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Liedtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL in der Zwischenablage automatisch erkennen  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL analysieren</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Ist die gewählte Qualität nicht verfügbar, wird die ähnlichste vorhandene Qualität gespeichert.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Keine gültige URL</translation>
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
        <translation>Dieses Video gehört zu einer Playlist. Möchten Sie die ganze Playlist oder nur den Clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip herunterladen</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Einige Links sind einzelne Videos einer Playlist. Möchten Sie die ganze Playlist oder nur die Clips herunterladen?</translation>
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
        <translation>Klicken, um URLs einzufügen</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB Cache bereinigt.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>Cache</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Das Installationsprogramm konnte nicht überprüft werden und wurde daher nicht gestartet.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versionshinweise:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Eine neue Version %1 ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Updateprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte versuchen Sie es erneut oder laden Sie das Update manuell von unserer Website herunter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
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
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie verwenden eine veraltete Version. Bitte aktualisieren Sie jetzt, um fortzufahren. Es dauert nur einen Moment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versionshinweise:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Sie haben die neueste Version 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert, oder Sie laden sie manuell von unserer Website herunter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert, oder Sie laden sie manuell von unserer Website herunter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Update prüfen</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download mit einem Klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Manche Videos haben die gewählte Qualität nicht. Sie werden dann in der nächstliegenden Qualität heruntergeladen.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Liedtexte</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wählen Sie eine Untertitelsprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wählen Sie eine Audiosprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maximale Downloads</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Für YouTube-Downloads: Hohe Intensität kann die Geschwindigkeit erhöhen, aber zu einer vorübergehenden IP-Sperre führen.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Duplikate in Playlists und Suchergebnissen überspringen</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Bereits geladene Dateien überspringen</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Unterbrochene Downloads beim Start fortsetzen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Liedtext herunterladen</translation>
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
        <translation>Liedtexte als lokale Dateien speichern</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Liedtexte in ID3-Tags speichern (USLT-Format)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Speicherplatz freigeben, ohne die heruntergeladenen Dateien zu löschen.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB Cache, jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programm beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites für Erwachsene im Programm ausblenden</translation>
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
        <translation>Beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Benachrichtigen, wenn ein Download fertig ist</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle Inhalte für Erwachsene anzeigen</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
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
        <translation>Erneut versuchen</translation>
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
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Die Suche ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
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
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dieser Kanal hat keine Videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Dieser Nutzer hat keine Videos veröffentlicht.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Die gelikten Videos dieses Nutzers sind privat oder leer.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Die Favoriten dieses Nutzers sind leer.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Die Suche ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Massendownload</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Einige Videos konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alle anzeigen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Keine weiteren Ergebnisse</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Die Dateien wurden bereits heruntergeladen.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zum Herunterladen auswählen.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisiere TikTok, um die Suche in der App zu aktivieren und</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>Favoriten, gelikte und private Videos freizuschalten.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag herunterladen</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Das Video hat mehrere Sprachversionen (Tonspuren). Wählen Sie einfach Ihre bevorzugte aus.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Untertitel/Liedtext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Bitte melden Sie sich bei Ihrem YouTube-Konto an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto zum lokalen Ordner hinzugefügt: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Bitte überprüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download fehlgeschlagen, bitte versuche es erneut</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Suchverlaufsliste</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Suchverlauf</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Suchen Sie nach allen Inhalten, die Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopieren Sie einen Musik- oder Videolink und klicken Sie auf „%1“, um ihn herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Nach Stichwörtern suchen oder URL hier einfügen</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Beliebte Seiten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alle anzeigen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Kurzanleitung ansehen</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>So wird heruntergeladen</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Geben Sie Titel, Künstler, Alben oder Liedtexte ein und klicken Sie dann auf die Suchschaltfläche.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tipp 1. Klicken Sie auf „MP3“ oder „MP4“, um direkt gemäß Ihren Einstellungen herunterzuladen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tipp 2. Klicken Sie auf „Herunterladen“, um Format und Qualität zu wählen und herunterzuladen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Noch Fragen? Zum &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hilfecenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>So wird von Websites heruntergeladen</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Wie lade ich von unterstützten Websites herunter?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Öffnen Sie die gewünschte Website.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spielen Sie das Video oder Audio ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicken Sie auf die Download-Schaltfläche und wählen Sie Format und Qualität.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, verstanden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicken Sie auf „&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; zum Herunterladen mit nur einem Klick. Ihr aktuelles Format und Ihre Qualität sind %1 und %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Der Bericht wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Ihre Frage (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte geben Sie Ihre Kontakt-E-Mail-Adresse an</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>E-Mail eingeben (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Die E-Mail darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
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
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Lädt herunter</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Öffnen Sie die Website, die Sie interessiert.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spielen Sie die Musik oder das Video ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicken Sie auf „Herunterladen“ und wählen Sie die Qualität.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fragen? Zum &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hilfe-Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>URL suchen oder einfügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL einfügen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hilfe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menü&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimieren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximieren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Schließen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>ORDNER NICHT BESCHREIBBAR</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>KEINE VOLLSTÄNDIGE AUDIODATEI</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>KEINE VOLLSTÄNDIGE VIDEODATEI</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NICHT UNTERSTÜTZTES PROTOKOLL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FEHLERHAFTE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NICHT INTEGRIERT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>HOST NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>VERBINDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>UNGEWÖHNLICHE SERVERANTWORT</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FERNZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ANNAHME FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASS-ANTWORT</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>ZEITÜBERSCHREITUNG BEI FTP-ANNAHME</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASV-ANTWORT</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>UNGEWÖHNLICHES FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-HOST NICHT ERMITTELBAR</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-ÜBERTRAGUNGSART NICHT SETZBAR</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>UNVOLLSTÄNDIGE DATEI</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-DATEI NICHT ABRUFBAR</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VERALTET20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEHLER</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP MELDET FEHLER</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHREIBFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VERALTET24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOAD FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LESEFEHLER</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>ZEITÜBERSCHREITUNG</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VERALTET29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST NICHT NUTZBAR</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VERALTET32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREICHSFEHLER</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FEHLER</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>FORTSETZEN DES DOWNLOADS FEHLERHAFT</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>DATEI NICHT LESBAR</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BINDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SUCHE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VERALTET40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTION NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>DURCH RÜCKRUF ABGEBROCHEN</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>UNGÜLTIGES FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VERALTET44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>SCHNITTSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VERALTET46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZU VIELE WEITERLEITUNGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNBEKANNTE OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-OPTIONSSYNTAX FEHLERHAFT</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VERALTET50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VERALTET51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>KEINE DATEN ERHALTEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-ENGINE NICHT SETZBAR</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SENDEFEHLER</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>EMPFANGSFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VERALTET57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-ZERTIFIKATPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-VERSCHLÜSSELUNGSFEHLER</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>GEGENSTELLE NICHT VERIFIZIERT</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>UNGÜLTIGE INHALTSCODIERUNG</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>UNGÜLTIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DATEIGRÖSSE ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL-NUTZUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ZURÜCKSPULEN BEIM SENDEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-ENGINE-INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ANMELDUNG VERWEIGERT</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: KEINE BERECHTIGUNG</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ENTFERNTER DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: UNZULÄSSIGE OPERATION</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: UNBEKANNTE ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ENTFERNTE DATEI EXISTIERT BEREITS</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: BENUTZER UNBEKANNT</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>UNGÜLTIGE CA-ZERTIFIKATSDATEI</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ENTFERNTE DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEHLER</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-BEENDIGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NICHT BEREIT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>UNGÜLTIGE SPERRLISTENDATEI</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-AUSSTELLERFEHLER</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-CSEQ-FEHLER</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SITZUNGSFEHLER</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>UNGÜLTIGE FTP-DATEILISTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCKÜBERTRAGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>KEINE VERBINDUNG VERFÜGBAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>FESTGELEGTER SSL-SCHLÜSSEL STIMMT NICHT ÜBEREIN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>UNGÜLTIGER SSL-ZERTIFIKATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAM-FEHLER</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVER API-AUFRUF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTIFIZIERUNGSFEHLER</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEHLER BEIM ÖFFNEN DER DATEI</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNER FEHLER</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFEHLER</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEHLER BEIM AUSWERTEN DER URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: UNGÜLTIGE ANFRAGE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NICHT AUTORISIERT</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ZUGRIFF VERBOTEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RESSOURCE NICHT ERLAUBT</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NICHT AKZEPTABEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXY-AUTHENTIFIZIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NICHT MEHR VERFÜGBAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: VORBEDINGUNG NICHT ERFÜLLT</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ANFRAGE-URI ZU LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNER SERVERFEHLER</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVER UNTERSTÜTZT DIE ANFRAGE NICHT</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAY-FEHLER</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: DIENST NICHT ERREICHBAR</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>ZU VIELE ANFRAGEN, BITTE SPÄTER ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>SEITE NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>WEBSITE NICHT ERREICHBAR</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>WEBSITE-ADRESSE NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>WEBSITE HAT NICHT RECHTZEITIG GEANTWORTET</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicken Sie hier, um mehrere Elemente zum Herunterladen auszuwählen.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Erfahren Sie, wie Sie direkt im Webbrowser herunterladen.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Hier laden Sie Hi-Res-Audio oder HD-Video herunter.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Bitte überprüfen Sie Ihre
Netzwerkverbindung.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Sie können Ihre E-Mail-Adresse nur einmal im
Monat ändern. Zur Bestätigung ist Ihr Passwort nötig.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Aktuelle E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen haben.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Ihre E-Mail-Adresse wurde geändert.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Diese Anmeldeseite wurde nicht geöffnet: Sie gehört nicht zu der Website, die Sie durchsucht haben.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>In diesen Ordner kann nicht geschrieben werden. Bitte wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Diese Seite ist gerade nicht erreichbar; prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>Die Seite hat mit einem Fehler geantwortet (HTTP %1). Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Diese Vorschau kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Untertitel/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Unter 4 Minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 Minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Über 20 Minuten</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalton</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Fehlercode(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: nicht installiert</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: nicht ausführbar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>Die Bibliothek konnte nicht gelesen werden. Die Datei wurde als %1 aufbewahrt, und eine neue Bibliothek wurde angelegt.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Die Datei der Bibliothek war beschädigt. Sie wurde als %1 aufbewahrt, und die Downloads, die sich noch lesen ließen, sind in der Bibliothek geblieben.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Ein anderes Programm verwendet die Datenbank der Bibliothek. Die Bibliothek wartet darauf, und Ihre Änderungen werden gespeichert, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>Die Datenbank der Bibliothek kann nicht gespeichert werden: %1. Die Bibliothek behält Ihre Änderungen, und sie werden gespeichert, sobald die Datei wieder beschrieben werden kann.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>die Datei oder ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>der Datenträger verweigert das Schreiben</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>Der Ordner der Bibliothek, %1, ist nicht vorhanden. Ist sein Laufwerk angeschlossen? Die Downloads darin bleiben in der Bibliothek und werden wieder angezeigt, sobald der Ordner wieder da ist und das Programm neu gestartet wird.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Der Download-Ordner konnte nicht aus der Bibliothek gelesen werden. Downloads werden in %1 gespeichert, bis Sie in den Einstellungen einen anderen Speicherort wählen.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>Der Download-Ordner %1 kann nicht verwendet werden. Downloads werden in %2 gespeichert, bis Sie in den Einstellungen einen anderen Speicherort wählen.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-tags automatisch herstellen↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songteksten zoeken↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>De converter is niet actief</translation>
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
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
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
        <translation>Inloggen</translation>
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
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor de download moet u inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dit is een privévideo.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Geen toegang tot deze inhoud.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Deze lijst bevat geen video&apos;s.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek converteren</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video samenvoegen</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Voor YouTube-downloads: hoge intensiteit kan de snelheid verhogen, maar kan tot een tijdelijke IP-blokkade leiden</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Bezig met downloaden(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. downloads:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Succesvol gewijzigd.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Uw huidige downloadlocatie is</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>U kunt dit wijzigen in de Instellingen.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 taken</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 taken</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 taken</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 taken</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 taken</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Er kon geen bestandsbeheerder worden geopend om dit bestand te tonen.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Geen resultaten voor </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Wilt u dit bestand echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dit nummer staat al in uw afspeellijst.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Er kon geen bestandsbeheerder worden geopend om dit bestand te tonen.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Alles afspelen</translation>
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
        <translation>Nog geen bestanden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoek op trefwoorden of plak een URL via &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; om bestanden te downloaden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Kunt u het gedownloade bestand niet vinden, kijk dan bij &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Gedownload&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Vorige&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Afspelen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volgende&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Geen muziek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Nummer herhalen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Afspeellijst&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-audio wordt niet ondersteund door %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Nummer herhalen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Dit bestand kan niet worden afgespeeld: %1</translation>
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
        <translation>Afspeelwachtrij</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 nummers in de afspeellijst</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Lijst legen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Lijst legen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Afspelen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Verwijderen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 nummers in de afspeellijst</translation>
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
        <translation>Download van de livestream beëindigen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Niet meer herinneren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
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
        <translation>Toevoegen aan converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Toevoegen aan compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Toevoegen aan trimmer</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Toevoegen aan samenvoegen</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Bestand is gedownload.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klik om te bekijken &gt;</translation>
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
        <translation>Voor YouTube-downloads: te veel video&apos;s in korte tijd downloaden kan leiden tot een tijdelijke IP-blokkade door YouTube. We raden aan het totaal aantal downloads te beperken (bijv. minder dan 500 per dag) en het maximale aantal gelijktijdige downloads te verlagen (bijv. 3 of minder).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Geef toestemming om downloads te ontgrendelen van video’s met leeftijdsgrens,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Later bekijken, video’s die je leuk vindt en andere privé-inhoud.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Zoek na het inloggen opnieuw om de inhoud te openen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Geen toegang tot deze inhoud</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Vraag de uploader om je toegang te geven,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>daarna kun je het downloaden.</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Korter dan 4 minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Langer dan 20 minuten</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Gedownloade overslaan</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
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
        <translation>Bulkdownload</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanaal downloaden</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Account downloaden</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video’s</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video's</translation>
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
        <translation>Vind ik leuk</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Alle sites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Alle tabbladen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Nieuw tabblad openen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klik hier om muziek en video te downloaden</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Knop voor snel downloaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zo download je&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niets te analyseren. Speel eerst een video of audiobestand af.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Geef TikTok toestemming om favorieten, gelikete en privévideo&apos;s te downloaden.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Geef YouTube toestemming om video&apos;s met leeftijdsbeperking, Later bekijken, gelikete video&apos;s en privé-inhoud te downloaden.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>De startpagina is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Typ hierboven het adres van een site.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/Songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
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
        <translation>Plak de URL om te downloaden</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Plak één URL per regel. Druk op Enter om meer URL&apos;s toe te voegen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Downloaden als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/Songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL op klembord automatisch detecteren  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Is de gekozen kwaliteit niet beschikbaar, dan wordt de meest vergelijkbare kwaliteit opgeslagen.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Geen geldige URL</translation>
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
        <translation>Deze video hoort bij een afspeellijst. Wilt u de hele afspeellijst of alleen de clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip downloaden</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Sommige links zijn video&apos;s uit een afspeellijst. Wilt u de hele afspeellijst of alleen de clips downloaden?</translation>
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
        <translation>Klik om URL&apos;s te plakken</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 taken</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache gewist.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>nu wissen&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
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
        <translation>Wachtwoord</translation>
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
        <translation>U gebruikt de nieuwste versie %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Het installatieprogramma kon niet worden gecontroleerd en is daarom niet gestart.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Het installatieprogramma kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Er is een nieuwe versie beschikbaar. Wilt u nu bijwerken?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Release-opmerkingen:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Er is een nieuwe versie %1 beschikbaar. Wilt u nu bijwerken?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Probeer het opnieuw, of download de update handmatig van onze website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;U gebruikt een verouderde versie. Werk nu bij om door te gaan. Het duurt maar even.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Release-opmerkingen:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent up-to-date!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>U hebt de nieuwste versie 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beschikbare updates worden automatisch gedownload en geïnstalleerd, of u kunt ze handmatig downloaden van onze website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beschikbare updates worden automatisch gedownload en geïnstalleerd, of u kunt ze handmatig downloaden van onze website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>updates zoeken</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Zoeken naar updates ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent up-to-date!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Downloaden met één klik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Sommige video’s hebben de gekozen kwaliteit niet. Ze worden dan in de dichtstbijzijnde kwaliteit gedownload.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/Songteksten</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Kies een ondertitelingstaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Kies een audiotaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maximaal aantal downloads</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan tot een tijdelijke IP-blokkering leiden.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Dubbele items in afspeellijsten en zoekresultaten overslaan</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Al gedownloade bestanden overslaan</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Onderbroken downloads hervatten bij het starten</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songtekst downloaden</translation>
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
        <translation>Songteksten opslaan als lokale bestanden</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songteksten opslaan in ID3-tags (USLT-formaat)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Downloadlocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Bespaar schijfruimte zonder de gedownloade bestanden te verwijderen.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB cache, nu wissen&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programma starten bij opstarten</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites voor volwassenen in het programma verbergen</translation>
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
        <translation>Bij het sluiten van het venster</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Melding tonen wanneer de download klaar is</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimaliseren naar het systeemvak bij sluiten</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle inhoud voor volwassenen tonen</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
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
        <translation>Opnieuw</translation>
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
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Het zoeken is mislukt. Probeer het later opnieuw.</translation>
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
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dit kanaal heeft geen video&apos;s.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Deze gebruiker heeft geen video&apos;s gepubliceerd.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>De gelikete video&apos;s van deze gebruiker zijn privé of leeg.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>De favorieten van deze gebruiker zijn leeg.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Het zoeken is mislukt. Probeer het later opnieuw.</translation>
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
        <translation>Filters</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Batchdownload</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Sommige video&apos;s konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alles tonen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Geen resultaten meer</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>De bestanden zijn al gedownload.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecteer om te downloaden.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoriseer TikTok om zoeken in de app in te schakelen en</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>favorieten, gelikete en privévideo&apos;s te ontgrendelen.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag downloaden</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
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
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>De video heeft meerdere taalversies (audiosporen). Kies gewoon je favoriet.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Log in op je YouTube-account en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto toegevoegd aan lokale map: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controleer je netwerkverbinding</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Downloaden mislukt, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Toevoegen mislukt.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Lijst met zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Zoekgeschiedenis</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Zoek naar alle inhoud die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;%1&quot; om te downloaden.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe downloaden?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Zoek op trefwoorden of plak hier een URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populaire sites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alles bekijken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alles bekijken</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Bekijk de snelstartgids</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Zo download je</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe downloaden?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Typ nummers, artiesten, albums of songteksten. Klik daarna op de zoekknop.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Klik op &quot;MP3&quot; of &quot;MP4&quot; om direct volgens je instellingen te downloaden.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tip 2. Klik op &quot;Downloaden&quot; om formaat en kwaliteit te kiezen en te downloaden.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Zo download je van sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hoe download je van ondersteunde sites?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Ga naar de site die je interesseert.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Speel de video of audio af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klik op de downloadknop en kies formaat en kwaliteit.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>Oké, begrepen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klik op &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; om met één klik te downloaden. Je huidige formaat en kwaliteit zijn %1 en %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als het downloaden mislukt, meld het probleem dan bij ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem uitgebreid (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf je vraag op (niet verplicht)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat je e-mailadres achter</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer je e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mail mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Watermerk wissen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Bestandslocatie wijzigen</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ga naar de website die je interesseert.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Speel de muziek of video af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klik op Downloaden en kies de kwaliteit.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Zoek of plak URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL plakken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>SCHIJF VOL</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>MAP NIET BESCHRIJFBAAR</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>GEEN VOLLEDIG AUDIOBESTAND</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>GEEN VOLLEDIG VIDEOBESTAND</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOL NIET ONDERSTEUND</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISATIE MISLUKT</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>ONGELDIGE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIET INGEBOUWD</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY KAN NIET WORDEN OPGEZOCHT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>HOST KAN NIET WORDEN OPGEZOCHT</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KAN GEEN VERBINDING MAKEN</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>ONVERWACHT ANTWOORD VAN SERVER</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>EXTERNE TOEGANG GEWEIGERD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPTATIE MISLUKT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>ONVERWACHT FTP-PASS-ANTWOORD</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIME-OUT BIJ FTP-ACCEPTATIE</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>ONVERWACHT FTP-PASV-ANTWOORD</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>ONVERWACHTE FTP-227-INDELING</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-HOST NIET BESCHIKBAAR</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-TYPE KAN NIET WORDEN INGESTELD</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ONVOLLEDIG BESTAND</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-BESTAND KAN NIET WORDEN OPGEHAALD</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VEROUDERD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FOUT</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP GAF EEN FOUT</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHRIJFFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VEROUDERD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOAD MISLUKT</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LEESFOUT</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>ONVOLDOENDE GEHEUGEN</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIME-OUT</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VEROUDERD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT MISLUKT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST KAN NIET WORDEN GEBRUIKT</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VEROUDERD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREIKFOUT</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-FOUT</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>HERVATTEN VAN DOWNLOAD MISLUKT</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>BESTAND KAN NIET WORDEN GELEZEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BINDING NIET MOGELIJK</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-ZOEKOPDRACHT MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VEROUDERD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCTIE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AFGEBROKEN DOOR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ONGELDIG FUNCTIEARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VEROUDERD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACE MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VEROUDERD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TE VEEL DOORVERWIJZINGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>ONBEKENDE OPTIE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>ONGELDIGE TELNET-OPTIESYNTAXIS</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VEROUDERD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VEROUDERD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIETS ONTVANGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-ENGINE INSTELLEN MISLUKT</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>VERZENDFOUT</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ONTVANGSTFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VEROUDERD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-CERTIFICAATPROBLEEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-VERSLEUTELINGSFOUT</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICATIE VAN PEER MISLUKT</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ONGELDIGE INHOUDSCODERING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>ONGELDIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>BESTANDSGROOTTE OVERSCHREDEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>GEBRUIK VAN SSL MISLUKT</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>TERUGSPOELEN BIJ VERZENDEN MISLUKT</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INITIALISATIE SSL-ENGINE MISLUKT</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>AANMELDING GEWEIGERD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIET GEVONDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: GEEN TOESTEMMING</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>EXTERNE SCHIJF VOL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: ONGELDIGE BEWERKING</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ONBEKENDE ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EXTERN BESTAND BESTAAT AL</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: GEBRUIKER BESTAAT NIET</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIE MISLUKT</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIE VEREIST</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ONGELDIG CA-CERTIFICAATBESTAND</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>EXTERN BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FOUT</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>AFSLUITEN VAN SSL MISLUKT</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NIET GEREED</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ONGELDIG CRL-BESTAND</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UITGEVERSFOUT</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISLUKT</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ-FOUT</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIEFOUT</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ONGELDIGE FTP-BESTANDSLIJST</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOK MISLUKT</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>GEEN VERBINDING BESCHIKBAAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>VASTGEZETTE SSL-SLEUTEL KOMT NIET OVEREEN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ONGELDIGE SSL-CERTIFICAATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAMFOUT</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>RECURSIEVE API-AANROEP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTICATIEFOUT</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FOUT BIJ OPENEN VAN BESTAND</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNE FOUT</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFOUT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FOUT BIJ ANALYSEREN VAN URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: ONGELDIG VERZOEK</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NIET GEAUTORISEERD</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: TOEGANG VERBODEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: BRON NIET TOEGESTAAN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIET ACCEPTABEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYVERIFICATIE VEREIST</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NIET MEER BESCHIKBAAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: NIET AAN VOORWAARDE VOLDAAN</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: VERZOEK-URI TE LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNE SERVERFOUT</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVER ONDERSTEUNT HET VERZOEK NIET</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFOUT</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: DIENST NIET BESCHIKBAAR</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>TE VEEL VERZOEKEN, PROBEER HET LATER OPNIEUW</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PAGINA NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>SITE NIET BEREIKBAAR</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>ADRES VAN DE SITE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>SITE REAGEERDE NIET OP TIJD</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klik hier om meerdere items te selecteren die u wilt downloaden.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Ontdek hoe u rechtstreeks met de webbrowser downloadt.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Download hier hi-res audio of HD-video.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controleer uw
netwerkverbinding.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Opnieuw</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-mailadres wijzigen</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>U kunt uw e-mailadres maar één keer per
maand wijzigen. Ter verificatie is uw wachtwoord nodig.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Huidig e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuw e-mailadres</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Dit e-mailadres is niet geregistreerd.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Het wachtwoord moet 6-18 tekens hebben.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Uw e-mailadres is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Deze aanmeldpagina is niet geopend: het is geen pagina van de site waarop u hebt gezocht.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Er kan niet in deze map worden geschreven. Kies een andere map.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Deze pagina is nu niet bereikbaar; controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>De pagina antwoordde met een fout (HTTP %1). Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Deze voorvertoning kan niet worden weergegeven.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Video's</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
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
        <translation>Vind ik leuk</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Ondertiteling/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Korter dan 4 minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Langer dan 20 minuten</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Foutcode(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: niet geïnstalleerd</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: niet uitvoerbaar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>De bibliotheek kon niet worden gelezen. Het bestand is bewaard als %1 en er is een nieuwe bibliotheek gestart.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Het bestand van de bibliotheek was beschadigd. Het is bewaard als %1, en de downloads die nog gelezen konden worden, zijn in de bibliotheek gebleven.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Een ander programma gebruikt de database van de bibliotheek. De bibliotheek wacht erop, en uw wijzigingen worden opgeslagen zodra deze vrij is.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>De database van de bibliotheek kan niet worden opgeslagen: %1. De bibliotheek bewaart uw wijzigingen, en ze worden opgeslagen zodra het bestand weer kan worden beschreven.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>het bestand of de map ervan is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>de schijf weigert het te schrijven</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>De map van de bibliotheek, %1, is er niet. Is het station aangesloten? De downloads blijven in de bibliotheek en worden weer getoond zodra de map terug is en het programma opnieuw is gestart.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>De downloadmap kon niet uit de bibliotheek worden gelezen. Downloads worden opgeslagen in %1 totdat u in de Instellingen een andere Downloadlocatie kiest.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>De downloadmap %1 kan niet worden gebruikt. Downloads worden opgeslagen in %2 totdat u in de Instellingen een andere Downloadlocatie kiest.</translation>
    </message>
</context>
</TS>

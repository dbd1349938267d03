<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Spela</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Rätta MP3-taggar↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Hitta låttext↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>Konverteraren körs inte</translation>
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
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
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
        <translation>Logga in</translation>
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
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Det här är en privat video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Ingen åtkomst till innehållet.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Den här listan innehåller inga videor.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>För YouTube-nedladdning: hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Laddar ner(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max nedladdningar:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändrat.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Din nuvarande nedladdningsplats är</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Du kan ändra den i Inställningar.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Ingen filhanterare kunde öppnas för att visa den här filen.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Sök lokala filer</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök lokala filer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Inga träffar för </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Låten finns redan i spellistan.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Ingen filhanterare kunde öppnas för att visa den här filen.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Spela alla</translation>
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
        <translation>Inga filer än</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sök efter nyckelord eller klistra in en URL från &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; för att ladda ner filer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Hittar du inte den nedladdade filen kan du titta under &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Nedladdat&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Föregående&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Spela&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Nästa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Ingen musik</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Upprepa en&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volym&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Spellista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-ljud stöds inte av %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa en</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Den här filen kan inte spelas upp: %1</translation>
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
        <translation>Spelkö</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 låtar i spellistan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Töm listan&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Spela&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ta bort&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 låtar i spellistan</translation>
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
        <translation>Avsluta nedladdningen av livesändningen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Påminn mig inte igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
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
        <translation>Lägg till i konverteraren</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i komprimeraren</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i trimmern</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Lägg till i sammanfogaren</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen klar</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ned.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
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
        <translation>För YouTube-nedladdningar: att ladda ned för många videor på kort tid kan leda till att YouTube tillfälligt blockerar din IP-adress. Vi rekommenderar att du begränsar antalet nedladdningar (t.ex. under 500 per dag) och sänker det högsta antalet samtidiga nedladdningar (t.ex. 3 eller färre).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Det här innehållet är privat eller otillgängligt</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Auktorisera för att låsa upp nedladdningar av åldersbegränsade</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>videor, Titta senare, gillade videor och annat privat innehåll.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Sök igen efter inloggningen för att komma åt innehållet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Ingen åtkomst till det här innehållet</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Be uppladdaren att ge dig åtkomst,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>sedan kan du ladda ned det.</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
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
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Hoppa över nedladdade</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Massnedladdning</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Ladda ned kanal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Ladda ned konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videor</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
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
        <translation>Gillade</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Alla webbplatser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Alla flikar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Öppna en ny flik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klicka här för att ladda ner musik och video</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Knapp för snabb nedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Så laddar du ner&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Inget att analysera. Spela först upp en video eller ljudfil.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Auktorisera TikTok för att ladda ner favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Auktorisera YouTube för att ladda ner åldersbegränsade videor, Titta senare, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>Startsidan är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Skriv adressen till en webbplats i rutan ovan.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/Låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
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
        <translation>Ljud</translation>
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
        <translation>Klistra in URL:en att ladda ned</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Klistra in en URL per rad. Tryck på Enter för att lägga till fler.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Ladda ned som</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/Låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Upptäck URL i urklipp automatiskt  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Om den valda kvaliteten saknas sparas filerna i den mest likartade kvaliteten.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj plats</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Ingen giltig URL</translation>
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
        <translation>Den här videon ingår i en spellista. Vill du ha hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Ladda ned klipp</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Några länkar är videor i en spellista. Vill du ladda ned hela spellistan eller bara klippen?</translation>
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
        <translation>Klicka för att klistra in URL:er</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 uppgifter</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj plats att spara</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache rensat.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj plats att spara</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>rensa nu&gt;</translation>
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
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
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
        <translation>Du använder den senaste versionen %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Installationsprogrammet kunde inte verifieras och startades därför inte.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Installationsprogrammet kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;En ny version finns. Vill du uppdatera nu?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versionsinformation:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version %1 finns. Vill du uppdatera nu?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Försök igen, eller ladda ned uppdateringen manuellt från vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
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
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Du använder en föråldrad version. Uppdatera nu för att fortsätta. Det tar bara en liten stund.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versionsinformation:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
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
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du är uppdaterad!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Du har den senaste versionen 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du använder den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillgängliga uppdateringar laddas ned och installeras automatiskt, eller så kan du ladda ned dem manuellt från vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillgängliga uppdateringar laddas ned och installeras automatiskt, eller så kan du ladda ned dem manuellt från vår webbplats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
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
        <translation>sök uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du är uppdaterad!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Vissa videor finns inte i den valda kvaliteten. Då laddas de ner i närmaste kvalitet.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/Låttexter</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Välj ett undertextspråk att ladda ner (om det finns).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Välj ett ljudspråk att ladda ner (om det finns).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max antal nedladdningar</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>För YouTube-nedladdningar: hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Hoppa över dubbletter i spellistor och sökresultat</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Hoppa över nedladdade filer vid massnedladdning</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Återuppta avbrutna nedladdningar när appen startar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Utdatamapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Ladda ner låttext</translation>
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
        <translation>Spara låttexter som lokala filer</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Spara låttexter i ID3-taggar (USLT-format)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Spara diskutrymme utan att ta bort de nedladdade filerna.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB cache, rensa nu&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starta programmet vid inloggning</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Dölj vuxenwebbplatser i programmet</translation>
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
        <translation>När panelen stängs</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Visa avisering när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Visa allt vuxeninnehåll</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Inställning</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Avisering</translation>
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
        <translation>Försök igen</translation>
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
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Sökningen misslyckades. Försök igen senare.</translation>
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
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Den här kanalen har inga videor.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Den här användaren har inte publicerat några videor.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Användarens gillade videor är privata eller tomma.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Användarens favoriter är tomma.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Sökningen misslyckades. Försök igen senare.</translation>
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
        <translation>Batchnedladdning</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Valda</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Vissa videor kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Visa alla &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Inga fler resultat</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Filerna är redan nedladdade.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Välj för att ladda ned.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Ladda ned hashtagg</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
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
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Videon har flera språkversioner (ljudspår). Välj den du föredrar.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Undertexter/låttext</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Logga in på ditt YouTube-konto och försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Fotot har lagts till i den lokala mappen: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Kontrollera din nätverksanslutning</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Sökhistoriklista</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Sökhistorik</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Sök efter allt innehåll du vill ladda ned.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på &quot;%1&quot; för att ladda ned.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Sök med nyckelord eller klistra in URL här</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populära webbplatser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Visa alla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Visa snabbguiden</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Webbplats</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ner</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Skriv låtar, artister, album eller låttexter. Klicka sedan på sökknappen.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på &quot;MP3&quot; eller &quot;MP4&quot; för att ladda ner direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tips 2. Klicka på &quot;Ladda ner&quot; för att välja format och kvalitet och ladda ner.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Så laddar du ner från webbplatser</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hur laddar jag ner från webbplatser som stöds?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Gå till webbplatsen du är intresserad av.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spela upp videon eller ljudet du vill ladda ner.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicka på nedladdningsknappen och välj format och kvalitet.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, jag förstår.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicka på &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; för att ladda ner med ett klick. Ditt nuvarande format och din kvalitet är %1 och %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas, rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet i detalj (max 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Ange din e-postadress för kontakt</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-post (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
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
        <translation>Hem</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ner</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spela upp musiken eller videon du vill ladda ner.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicka på Ladda ner och välj kvalitet.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Sök eller klistra in URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Klistra in URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hjälp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>MAPPEN ÄR SKRIVSKYDDAD</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>INTE EN FULLSTÄNDIG LJUDFIL</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>INTE EN FULLSTÄNDIG VIDEOFIL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄNT</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOKOLLET STÖDS INTE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIERINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FELAKTIG URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>INTE INBYGGT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>KUNDE INTE SLÅ UPP PROXYN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>KUNDE INTE SLÅ UPP VÄRDEN</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KUNDE INTE ANSLUTA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>KONSTIGT SVAR FRÅN SERVERN</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FJÄRRÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>KONSTIGT FTP-PASS-SVAR</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIDSGRÄNS FÖR FTP-ACCEPT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>KONSTIGT FTP-PASV-SVAR</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>KONSTIGT FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>KAN INTE HÄMTA FTP-VÄRD</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>KUNDE INTE STÄLLA IN FTP-TYP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>OFULLSTÄNDIG FIL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>KUNDE INTE HÄMTA FTP-FIL</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>FÖRÅLDRAD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEL</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP RETURNERADE ETT FEL</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SKRIVFEL</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>FÖRÅLDRAD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPPLADDNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LÄSFEL</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>SLUT PÅ MINNE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIDSGRÄNSEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>FÖRÅLDRAD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>KUNDE INTE ANVÄNDA FTP-REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>FÖRÅLDRAD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>INTERVALLFEL</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST-FEL</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NEDLADDNINGEN KAN INTE ÅTERUPPTAS</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>KUNDE INTE LÄSA FILEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>KAN INTE BINDA TILL LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SÖKNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>FÖRÅLDRAD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTIONEN HITTADES INTE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AVBRUTEN AV ÅTERANROP</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>OGILTIGT FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>FÖRÅLDRAD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>GRÄNSSNITTET MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>FÖRÅLDRAD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>FÖR MÅNGA OMDIRIGERINGAR</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OKÄNT ALTERNATIV</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>FEL I TELNET-ALTERNATIVETS SYNTAX</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>FÖRÅLDRAD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>FÖRÅLDRAD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>INGET MOTTOGS</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-MOTORN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>KUNDE INTE STÄLLA IN SSL-MOTORN</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SÄNDFEL</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>MOTTAGNINGSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>FÖRÅLDRAD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM MED SSL-CERTIFIKAT</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-CHIFFERFEL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFIERING AV MOTPARTEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>OGILTIG INNEHÅLLSKODNING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>OGILTIG LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILSTORLEKEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>KUNDE INTE ANVÄNDA SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>KUNDE INTE SPOLA TILLBAKA VID SÄNDNING</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INITIERINGEN AV SSL-MOTORN MISSLYCKADES</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INLOGGNING NEKAD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: HITTADES INTE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BEHÖRIGHET SAKNAS</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>FJÄRRDISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OTILLÅTEN ÅTGÄRD</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: OKÄNT ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>FJÄRRFILEN FINNS REDAN</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ANVÄNDAREN FINNS INTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTERINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTERING KRÄVS</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>OGILTIG CA-CERTIFIKATFIL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FJÄRRFILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEL</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-AVSLUTNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKETEN ÄR INTE REDO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>OGILTIG CRL-FIL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UTFÄRDARFEL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISSLYCKADES</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ-FEL</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIONSFEL</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>OGILTIG FTP-FILLISTA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCKET MISSLYCKADES</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>INGEN ANSLUTNING TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>FÄST SSL-NYCKEL STÄMMER INTE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>OGILTIG SSL-CERTIFIKATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STRÖMFEL</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVT API-ANROP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTENTISERINGSFEL</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEL VID ÖPPNING AV FIL</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNT FEL</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>NEDLADDNINGSFEL</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEL VID TOLKNING AV URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: OGILTIG BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: OBEHÖRIG</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ÅTKOMST FÖRBJUDEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: FILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RESURSEN ÄR INTE TILLÅTEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: INTE GODTAGBART</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYAUTENTISERING KRÄVS</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: INTE LÄNGRE TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FÖRHANDSVILLKOR UPPFYLLS INTE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: BEGÄRANS URI ÄR FÖR LÅNG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNT SERVERFEL</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVERN STÖDER INTE BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFEL</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: TJÄNSTEN ÄR INTE TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>FÖR MÅNGA FÖRFRÅGNINGAR, FÖRSÖK IGEN SENARE</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>SIDAN HITTADES INTE</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>WEBBPLATSEN GÅR INTE ATT NÅ</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>WEBBPLATSENS ADRESS HITTADES INTE</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>WEBBPLATSEN SVARADE INTE I TID</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicka här för att välja flera objekt att ladda ned.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Se hur du laddar ned direkt med webbläsaren.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Ladda ned ljud i hög upplösning eller HD-video här.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Kontrollera din
nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Byt e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara byta e-postadress en gång i
månaden. Lösenordet krävs för verifiering.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-postadress</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-postadress</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste ha 6-18 tecken.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Den här inloggningssidan öppnades inte: den hör inte till webbplatsen du sökte på.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Det går inte att skriva till den här mappen. Välj en annan.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Sidan går inte att nå just nu; kontrollera din internetanslutning och försök igen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>Sidan svarade med ett fel (HTTP %1). Försök igen senare.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Den här förhandsvisningen kan inte visas.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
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
        <translation>Spellista</translation>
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
        <translation>Topp</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtagg</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gillade</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Undertexter/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denna vecka</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denna månad</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Felkod(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: inte installerat</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: inte körbart</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>Biblioteket kunde inte läsas. Filen sparades som %1 och ett nytt bibliotek skapades.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Bibliotekets fil var skadad. Den har sparats som %1, och de nedladdningar som fortfarande gick att läsa har behållits i biblioteket.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Ett annat program använder bibliotekets databas. Biblioteket väntar på den, och dina ändringar sparas så snart den är ledig.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>Bibliotekets databas kan inte sparas: %1. Biblioteket behåller dina ändringar, och de sparas så snart filen kan skrivas igen.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>filen eller dess mapp är skrivskyddad</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>disken vägrar att skriva den</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>Bibliotekets mapp %1 finns inte. Är dess enhet ansluten? Nedladdningarna finns kvar i biblioteket och visas igen när mappen är tillbaka och programmet har startats om.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Nedladdningsmappen kunde inte läsas från biblioteket. Nedladdningar sparas i %1 tills du väljer en annan nedladdningsplats i Inställningar.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>Nedladdningsmappen %1 kan inte användas. Nedladdningar sparas i %2 tills du väljer en annan nedladdningsplats i Inställningar.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ljudförbättring</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Pågående konverteringar avbryts när du avslutar. Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>The downloader did not start. Please try again. If this keeps happening, reinstall Harlune.</source>
        <translation>Nedladdaren startade inte. Försök igen. Om det fortsätter att hända, installera om Harlune.</translation>
    </message>
    <message>
        <source>A converted file could not be put in the output folder. It is kept in %1 until you move or delete it.</source>
        <translation>En konverterad fil kunde inte läggas i utdatamappen. Den finns kvar i %1 tills du flyttar eller tar bort den.</translation>
    </message>
    <message>
        <source>Converted files could not be put in the output folder. They are kept in %1 until you move or delete them:</source>
        <translation>Konverterade filer kunde inte läggas i utdatamappen. De finns kvar i %1 tills du flyttar eller tar bort dem:</translation>
    </message>
    <message>
        <source>The output folder %1 is not there. Is its drive connected? Until it is back, converted files are saved in %2.</source>
        <translation>Utdatamappen %1 finns inte. Är dess enhet ansluten? Tills den är tillbaka sparas konverterade filer i %2.</translation>
    </message>
    <message>
        <source>Installing the update closes Harlune and cancels the conversions in progress. Install now?</source>
        <translation>När uppdateringen installeras avslutas Harlune och pågående konverteringar avbryts. Installera nu?</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Användarinfo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hjälp och support&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Change Volume</source>
        <translation>Ändra volym</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Ändra hastighet</translation>
    </message>
    <message>
        <source>Convert Audio Channels</source>
        <translation>Konvertera ljudkanaler</translation>
    </message>
    <message>
        <source>Extract Audio from Video</source>
        <translation>Ljud från video</translation>
    </message>
    <message>
        <source>Audio Fade In/Out</source>
        <translation>Tona in/ut</translation>
    </message>
    <message>
        <source>Audio Reverse</source>
        <translation>Spela baklänges</translation>
    </message>
    <message>
        <source>Adjust Sample Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message>
        <source>Edit ID3 Tag</source>
        <translation>Redigera ID3-tagg</translation>
    </message>
    <message>
        <source>MP3 Downloader</source>
        <translation>MP3-nedladdare</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Fler verktyg</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Konvertera dina ljudfiler till format som MP3, WAV, FLAC med flera.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Börja nu</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Ljudkomprimerare</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Minska storleken på dina ljudfiler så att de blir lätta att spara och dela.</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Ljudklippare</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Markera och klipp delar av ljudet för att ta bort det du inte vill ha.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Sammanfoga ljud</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Slå ihop flera ljudfiler till ett enda spår.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Ljudverktyg</translation>
    </message>
</context>
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Compression Setting</source>
        <translation>Komprimeringsinställningar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Filstorlek: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Tillämpa på hela listan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alla filer i listan får de inställningar du just valde.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Kan ej uppskattas</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Filen anger inte sin bithastighet: den komprimeras med den valda kvaliteten i stället.</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>Förhandsvisningen kunde inte skapas.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Komprimeringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimera</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Kan ej uppskattas</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Filen anger inte sin bithastighet: den komprimeras med den valda kvaliteten i stället.</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Komprimeringen misslyckades. Mejla oss på </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Filstorlek:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Komprimera alla</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Komprimerar</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Komprimerare</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>ToolPageSupport</name>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Sammanfoga alla</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Vill du verkligen avbryta sammanfogningen?</translation>
    </message>
    <message>
        <source>This file cannot be joined because its name holds a line break or another control character. Please rename it:
%1</source>
        <translation>Filen kan inte sammanfogas eftersom namnet innehåller en radbrytning eller ett annat styrtecken. Byt namn på den:
%1</translation>
    </message>
    <message>
        <source>Failed to merge. The list of files could not be written.</source>
        <translation>Sammanfogningen misslyckades. Fillistan kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Sammanfogningen misslyckades. Kontakta oss via e-post </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Klipper</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Klipp</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Klipplängd</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Sätt till aktuell tid</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Tona in</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Tona ut</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Spela baklänges</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volym:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Automatisk volym</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyserar ljudstyrkan och jämnar ut volymen automatiskt.</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time.</source>
        <translation>Starten måste ligga före slutet.</translation>
    </message>
</context>
<context>
    <name>ToolPageChrome</name>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Lägg till fil</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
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
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>En ny version %1 finns tillgänglig.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du använder den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Försök igen, eller ladda ned uppdateringen manuellt från vår webbplats.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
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
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installera nu</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Tillgängliga uppdateringar laddas ned och installeras automatiskt, eller så kan du ladda ned dem manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Den senaste versionen har laddats ned. Klicka på &quot;Installera nu&quot; för att fortsätta.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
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
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Tillgängliga uppdateringar laddas ned och installeras automatiskt, eller så kan du ladda ned dem manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Den senaste versionen har laddats ned. Klicka på &quot;Installera nu&quot; för att fortsätta.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Same as Source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverterare</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Den här mappen innehåller ingen bild som stöds.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Räknar filerna i %1</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Lägg till egna inställningar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Konvertera till GIF</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Mappen innehåller inget ljud eller video som stöds.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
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
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konverteringen misslyckades. Kontakta oss &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ljudinställning</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konverteringen misslyckades. Kontakta oss via e-post: </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klara</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Snabb konvertering</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Utdataformat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konvertera alla</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverterare</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vill du verkligen avbryta konverteringen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Klipp ljud</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Räknar filerna i %1</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
</context>
<context>
    <name>AbstractJob</name>
    <message>
        <source>The converted file is kept in %1</source>
        <translation>Den konverterade filen finns kvar i %1</translation>
    </message>
    <message>
        <source>The source file no longer exists.</source>
        <translation>Källfilen finns inte längre.</translation>
    </message>
    <message>
        <source>The disk of the working folder is full.</source>
        <translation>Disken för arbetsmappen är full.</translation>
    </message>
    <message>
        <source>The working folder is read-only.</source>
        <translation>Arbetsmappen är skrivskyddad.</translation>
    </message>
    <message>
        <source>The file could not be written to the working folder: %1</source>
        <translation>Filen kunde inte skrivas till arbetsmappen: %1</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Läser in fil...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Lägger till fil:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Filen är skadad eller så stöds inte formatet. Lägg till en annan fil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Formatet stöds inte eller så är filen ogiltig.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ogiltig fil.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Formatet stöds inte.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Lägg till mapp</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Drag and drop file here</source>
        <translation>Dra och släpp filen här</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Lägg till filer</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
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
        <translation>Lägg till i Klipp</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Lägg till i Sammanfoga</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Inställningarna gäller alla filer i listan.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>width</source>
        <translation>bredd</translation>
    </message>
    <message>
        <source>height</source>
        <translation>höjd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Det går inte att skriva till den här mappen. Välj en annan.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Ingen filhanterare kunde öppnas för att visa den här filen.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Lägg till i en annan lista</translation>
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
        <source>A file name cannot contain &quot;..&quot; or any of the characters \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Ett filnamn får inte innehålla &quot;..&quot; eller något av tecknen \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Det gick inte att byta namn på filen.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Det gick inte att ta bort filen.</translation>
    </message>
    <message>
        <source>No program on this computer is set to open this file. Open its folder and choose a program for it there.</source>
        <translation>Inget program på den här datorn är inställt på att öppna den här filen. Öppna mappen och välj ett program där.</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Inga träffar för &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Sök lokala filer</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Inga träffar för &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Aktivera maskinvaruacceleration</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Aktivera ultrasnabb konvertering</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Recently</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webbvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Lägg till egna inställningar</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Samma som källan</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hög kvalitet</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Medelhög kvalitet</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Låg kvalitet</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Förlustfri kvalitet</translation>
    </message>
</context>
<context>
    <name>PostJobAction</name>
    <message>
        <source>The disk of the output folder is full.</source>
        <translation>Disken för utdatamappen är full.</translation>
    </message>
    <message>
        <source>The file could not be written to the output folder: %1</source>
        <translation>Det gick inte att skriva filen till utdatamappen: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Vill du verkligen ta bort det markerade objektet?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ta även bort den konverterade filen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Klipp video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Klipplängd</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Aktuell tid</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Slut:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Beskär video</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-axel:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y-axel:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplingfrekvens:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Ljudkanaler:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Använd för hela listan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>AVConverterPostJobAction</name>
    <message>
        <source>The source file is damaged or incomplete.</source>
        <translation>Källfilen är skadad eller ofullständig.</translation>
    </message>
    <message>
        <source>Only %1 of its %2 could be converted.</source>
        <translation>Endast %1 av dess %2 kunde konverteras.</translation>
    </message>
    <message>
        <source>The converted file holds no video.</source>
        <translation>Den konverterade filen innehåller ingen video.</translation>
    </message>
    <message>
        <source>The converted file holds no sound.</source>
        <translation>Den konverterade filen innehåller inget ljud.</translation>
    </message>
</context>
<context>
    <name>SupportedFormats</name>
    <message>
        <source>Files(%1);;All Files(*.*)</source>
        <translation>Filer(%1);;Alla filer(*.*)</translation>
    </message>
</context>
<context>
    <name>MissingTool</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 hittades inte.</translation>
    </message>
    <message>
        <source>Please install %1 and try again.</source>
        <translation>Installera %1 och försök igen.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 kunde inte startas: %2</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>filen eller dess mapp är skrivskyddad</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ett annat program använder den</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>disken vägrar att skriva den</translation>
    </message>
    <message>
        <source>The conversion history cannot be saved: %1. Your converted files are kept, and their records are saved once the history can be written again.</source>
        <translation>Konverteringshistoriken kan inte sparas: %1. Dina konverterade filer behålls, och deras poster sparas så snart historiken kan skrivas igen.</translation>
    </message>
    <message>
        <source>The conversion history&apos;s file was damaged. It was kept as %1, and the records that could still be read were kept in the history.</source>
        <translation>Konverteringshistorikens fil var skadad. Den har sparats som %1, och de poster som fortfarande kunde läsas har behållits i historiken.</translation>
    </message>
    <message>
        <source>The conversion history could not be read. The file was kept as %1 and a new history was started.</source>
        <translation>Konverteringshistoriken kunde inte läsas. Filen har sparats som %1 och en ny historik har påbörjats.</translation>
    </message>
</context>
</TS>

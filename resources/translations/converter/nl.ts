<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audioverbeteraar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Lopende conversies worden bij afsluiten geannuleerd. Toch afsluiten?</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>The downloader did not start. Please try again. If this keeps happening, reinstall Harlune.</source>
        <translation>De downloader is niet gestart. Probeer het opnieuw. Blijft dit gebeuren, installeer Harlune dan opnieuw.</translation>
    </message>
    <message>
        <source>A converted file could not be put in the output folder. It is kept in %1 until you move or delete it.</source>
        <translation>Een geconverteerd bestand kon niet in de uitvoermap worden gezet. Het blijft in %1 tot u het verplaatst of verwijdert.</translation>
    </message>
    <message>
        <source>Converted files could not be put in the output folder. They are kept in %1 until you move or delete them:</source>
        <translation>Geconverteerde bestanden konden niet in de uitvoermap worden gezet. Ze blijven in %1 tot u ze verplaatst of verwijdert:</translation>
    </message>
    <message>
        <source>The output folder %1 is not there. Is its drive connected? Until it is back, converted files are saved in %2.</source>
        <translation>De uitvoermap %1 is er niet. Is het station aangesloten? Tot de map terug is, worden geconverteerde bestanden opgeslagen in %2.</translation>
    </message>
    <message>
        <source>Installing the update closes Harlune and cancels the conversions in progress. Install now?</source>
        <translation>Bij het installeren van de update wordt Harlune afgesloten en worden lopende conversies geannuleerd. Nu installeren?</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gebruikersinfo&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hulp en ondersteuning&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Change Volume</source>
        <translation>Volume wijzigen</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Snelheid wijzigen</translation>
    </message>
    <message>
        <source>Convert Audio Channels</source>
        <translation>Audiokanalen omzetten</translation>
    </message>
    <message>
        <source>Extract Audio from Video</source>
        <translation>Audio uit video halen</translation>
    </message>
    <message>
        <source>Audio Fade In/Out</source>
        <translation>In-/uitfaden</translation>
    </message>
    <message>
        <source>Audio Reverse</source>
        <translation>Audio omkeren</translation>
    </message>
    <message>
        <source>Adjust Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Edit ID3 Tag</source>
        <translation>ID3-tag bewerken</translation>
    </message>
    <message>
        <source>MP3 Downloader</source>
        <translation>MP3-downloader</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Converteer je audiobestanden naar formaten als MP3, WAV, FLAC en meer.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Audiocompressor</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Verklein je audiobestanden zodat je ze makkelijk bewaart en deelt.</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Selecteer en knip delen van je audio om ongewenste stukken te verwijderen.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Audio samenvoegen</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Voeg meerdere audiobestanden samen tot één track.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Audiotools</translation>
    </message>
</context>
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Compression Setting</source>
        <translation>Compressie-instellingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Op hele lijst toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alle bestanden in de lijst krijgen de instellingen die u zojuist hebt gekozen.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Niet te schatten</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Het bestand vermeldt zijn bitrate niet: het wordt gecomprimeerd met de gekozen kwaliteit.</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>Het voorbeeld kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Comprimeren mislukt. Neem contact op &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Niet te schatten</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Het bestand vermeldt zijn bitrate niet: het wordt gecomprimeerd met de gekozen kwaliteit.</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Comprimeren mislukt. Mail ons op </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alles comprimeren</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ToolPageSupport</name>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Samenvoegen echt annuleren?</translation>
    </message>
    <message>
        <source>This file cannot be joined because its name holds a line break or another control character. Please rename it:
%1</source>
        <translation>Dit bestand kan niet worden samengevoegd omdat de naam een regeleinde of ander stuurteken bevat. Geef het een andere naam:
%1</translation>
    </message>
    <message>
        <source>Failed to merge. The list of files could not be written.</source>
        <translation>Samenvoegen mislukt. De bestandslijst kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Samenvoegen mislukt. Neem contact met ons op via e-mail </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Conversie echt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Knipduur</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Op huidige tijd zetten</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Audio omkeren</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Automatisch volume</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid en past het volume automatisch aan.</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time.</source>
        <translation>Het begin moet vóór het einde liggen.</translation>
    </message>
</context>
<context>
    <name>ToolPageChrome</name>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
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
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Er is een nieuwe versie %1 beschikbaar.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Zoeken naar updates mislukt</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Probeer het opnieuw, of download de update handmatig van onze website.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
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
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Beschikbare updates worden automatisch gedownload en geïnstalleerd, of u kunt ze handmatig downloaden van onze website.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>De nieuwste versie is gedownload. Klik op &quot;Nu installeren&quot; om verder te gaan.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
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
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Beschikbare updates worden automatisch gedownload en geïnstalleerd, of u kunt ze handmatig downloaden van onze website.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>De nieuwste versie is gedownload. Klik op &quot;Nu installeren&quot; om verder te gaan.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Same as Source</source>
        <translation>Zelfde als bron</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Deze map bevat geen ondersteunde afbeelding.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Bestanden in %1 tellen</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Aangepaste instellingen toevoegen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Converteren mislukt. Neem per e-mail contact met ons op</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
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
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audio-instelling</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Converteren mislukt. Neem per e-mail contact met ons op: </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Snelle conversie</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Bestanden in %1 tellen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Zoeken naar updates &gt;</translation>
    </message>
</context>
<context>
    <name>AbstractJob</name>
    <message>
        <source>The converted file is kept in %1</source>
        <translation>Het geconverteerde bestand blijft in %1</translation>
    </message>
    <message>
        <source>The source file no longer exists.</source>
        <translation>Het bronbestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>The disk of the working folder is full.</source>
        <translation>De schijf van de werkmap is vol.</translation>
    </message>
    <message>
        <source>The working folder is read-only.</source>
        <translation>De werkmap is alleen-lezen.</translation>
    </message>
    <message>
        <source>The file could not be written to the working folder: %1</source>
        <translation>Het bestand kon niet naar de werkmap worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Bestand laden...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Bestand toevoegen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Het bestand is beschadigd of de indeling wordt niet ondersteund. Voeg een ander bestand toe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>De indeling wordt niet ondersteund of het bestand is ongeldig.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>De indeling wordt niet ondersteund.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Map toevoegen</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Drag and drop file here</source>
        <translation>Sleep het bestand hierheen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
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
        <translation>Toevoegen aan knippen</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Toevoegen aan samenvoegen</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Deze instellingen gelden voor alle bestanden in de lijst.</translation>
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
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>width</source>
        <translation>breedte</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Er kan niet in deze map worden geschreven. Kies een andere map.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Er kon geen bestandsbeheerder worden geopend om dit bestand te tonen.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aan een andere lijst toevoegen</translation>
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
        <source>A file name cannot contain &quot;..&quot; or any of the characters \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Een bestandsnaam mag geen &quot;..&quot; of een van de tekens \ / : * ? &quot; &lt; &gt; | bevatten.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Het bestand kon niet worden hernoemd.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Het bestand kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>No program on this computer is set to open this file. Open its folder and choose a program for it there.</source>
        <translation>Er is op deze computer geen programma ingesteld om dit bestand te openen. Open de map en kies daar een programma.</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Geen resultaten voor &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Geen resultaten voor &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Hardwareversnelling inschakelen</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ultrasnelle conversie inschakelen</translation>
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
        <translation>Recent</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Aangepaste instellingen toevoegen</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Gemiddelde kwaliteit</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Lage kwaliteit</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Verliesvrije kwaliteit</translation>
    </message>
</context>
<context>
    <name>PostJobAction</name>
    <message>
        <source>The disk of the output folder is full.</source>
        <translation>De schijf van de uitvoermap is vol.</translation>
    </message>
    <message>
        <source>The file could not be written to the output folder: %1</source>
        <translation>Het bestand kon niet naar de uitvoermap worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ook het geconverteerde bestand verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Knipduur</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Huidige tijd</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Video bijsnijden</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-as:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y-as:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauzeren</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pauzeren</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Audiokanalen:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Op hele lijst toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
    <name>AVConverterPostJobAction</name>
    <message>
        <source>The source file is damaged or incomplete.</source>
        <translation>Het bronbestand is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>Only %1 of its %2 could be converted.</source>
        <translation>Slechts %1 van de %2 kon worden geconverteerd.</translation>
    </message>
    <message>
        <source>The converted file holds no video.</source>
        <translation>Het geconverteerde bestand bevat geen video.</translation>
    </message>
    <message>
        <source>The converted file holds no sound.</source>
        <translation>Het geconverteerde bestand bevat geen geluid.</translation>
    </message>
</context>
<context>
    <name>SupportedFormats</name>
    <message>
        <source>Files(%1);;All Files(*.*)</source>
        <translation>Bestanden(%1);;Alle bestanden(*.*)</translation>
    </message>
</context>
<context>
    <name>MissingTool</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>Please install %1 and try again.</source>
        <translation>Installeer %1 en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 kon niet worden gestart: %2</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>het bestand of de map ervan is alleen-lezen</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>een ander programma gebruikt het</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>de schijf weigert het te schrijven</translation>
    </message>
    <message>
        <source>The conversion history cannot be saved: %1. Your converted files are kept, and their records are saved once the history can be written again.</source>
        <translation>De conversiegeschiedenis kan niet worden opgeslagen: %1. Uw geconverteerde bestanden blijven behouden, en hun gegevens worden opgeslagen zodra de geschiedenis weer kan worden geschreven.</translation>
    </message>
    <message>
        <source>The conversion history&apos;s file was damaged. It was kept as %1, and the records that could still be read were kept in the history.</source>
        <translation>Het bestand van de conversiegeschiedenis was beschadigd. Het is bewaard als %1, en de gegevens die nog gelezen konden worden, zijn in de geschiedenis behouden.</translation>
    </message>
    <message>
        <source>The conversion history could not be read. The file was kept as %1 and a new history was started.</source>
        <translation>De conversiegeschiedenis kon niet worden gelezen. Het bestand is bewaard als %1 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
</context>
</TS>

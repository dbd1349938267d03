<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Wideo do GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Konwerter obrazów</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Ulepszanie dźwięku</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Trwające konwersje zostaną anulowane po zamknięciu. Czy na pewno zamknąć?</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>The downloader did not start. Please try again. If this keeps happening, reinstall Harlune.</source>
        <translation>Program do pobierania nie uruchomił się. Spróbuj ponownie. Jeśli sytuacja się powtarza, zainstaluj ponownie Harlune.</translation>
    </message>
    <message>
        <source>A converted file could not be put in the output folder. It is kept in %1 until you move or delete it.</source>
        <translation>Nie udało się umieścić przekonwertowanego pliku w folderze wyjściowym. Pozostaje on w %1, dopóki go nie przeniesiesz lub nie usuniesz.</translation>
    </message>
    <message>
        <source>Converted files could not be put in the output folder. They are kept in %1 until you move or delete them:</source>
        <translation>Nie udało się umieścić przekonwertowanych plików w folderze wyjściowym. Pozostają one w %1, dopóki ich nie przeniesiesz lub nie usuniesz:</translation>
    </message>
    <message>
        <source>The output folder %1 is not there. Is its drive connected? Until it is back, converted files are saved in %2.</source>
        <translation>Folder wyjściowy %1 jest niedostępny. Czy jego dysk jest podłączony? Dopóki nie wróci, przekonwertowane pliki są zapisywane w %2.</translation>
    </message>
    <message>
        <source>Installing the update closes Harlune and cancels the conversions in progress. Install now?</source>
        <translation>Instalacja aktualizacji zamknie Harlune i anuluje trwające konwersje. Zainstalować teraz?</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Informacje o użytkowniku&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Pomoc i wsparcie&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Change Volume</source>
        <translation>Zmień głośność</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>Zmień prędkość</translation>
    </message>
    <message>
        <source>Convert Audio Channels</source>
        <translation>Konwertuj kanały audio</translation>
    </message>
    <message>
        <source>Extract Audio from Video</source>
        <translation>Dźwięk z wideo</translation>
    </message>
    <message>
        <source>Audio Fade In/Out</source>
        <translation>Zanikanie dźwięku</translation>
    </message>
    <message>
        <source>Audio Reverse</source>
        <translation>Odwróć dźwięk</translation>
    </message>
    <message>
        <source>Adjust Sample Rate</source>
        <translation>Próbkowanie</translation>
    </message>
    <message>
        <source>Edit ID3 Tag</source>
        <translation>Edytuj tag ID3</translation>
    </message>
    <message>
        <source>MP3 Downloader</source>
        <translation>Pobieranie MP3</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Konwertuj pliki audio do formatów takich jak MP3, WAV, FLAC i innych.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Zacznij teraz</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Kompresor audio</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Zmniejsz rozmiar plików audio, aby łatwiej je przechowywać i udostępniać.</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Przycinanie audio</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Zaznacz i wytnij fragmenty nagrania, aby usunąć niepotrzebne części.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Łączenie audio</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Połącz wiele plików audio w jedną ścieżkę.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Narzędzia audio</translation>
    </message>
</context>
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Compression Setting</source>
        <translation>Ustawienia kompresji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Zastosuj do całej listy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Do wszystkich plików na liście zostaną zastosowane właśnie wybrane ustawienia.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Brak szacunku</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Plik nie podaje swojej przepływności: zostanie skompresowany z wybraną jakością.</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>Nie udało się utworzyć podglądu.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Kompresja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Kompresuj</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>Brak szacunku</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>Plik nie podaje swojej przepływności: zostanie skompresowany z wybraną jakością.</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Kompresja nie powiodła się. Napisz do nas: </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Kompresuj wszystko</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Kompresja</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>ToolPageSupport</name>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanych plików audio ani wideo.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Połącz wszystko</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Czy na pewno anulować łączenie?</translation>
    </message>
    <message>
        <source>This file cannot be joined because its name holds a line break or another control character. Please rename it:
%1</source>
        <translation>Nie można połączyć tego pliku, ponieważ jego nazwa zawiera znak nowego wiersza lub inny znak sterujący. Zmień jego nazwę:
%1</translation>
    </message>
    <message>
        <source>Failed to merge. The list of files could not be written.</source>
        <translation>Łączenie nie powiodło się. Nie można zapisać listy plików.</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Łączenie nie powiodło się. Skontaktuj się z nami e-mailem </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanego dźwięku ani wideo.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Przytnij dźwięk</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanego dźwięku ani wideo.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>Przytnij dźwięk</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Przytnij dźwięk</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Zakres przycięcia</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Ustaw bieżący czas</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Narastanie</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Wyciszanie</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Odwróć dźwięk</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Automatyczna głośność</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analizuje głośność i automatycznie wyrównuje poziom dźwięku.</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time.</source>
        <translation>Początek musi być wcześniej niż koniec.</translation>
    </message>
</context>
<context>
    <name>ToolPageChrome</name>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Dodaj plik</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Nie udało się zweryfikować instalatora, więc nie został uruchomiony.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Nie udało się uruchomić instalatora.</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Dostępna jest nowa wersja %1.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Spróbuj ponownie lub pobierz aktualizację ręcznie z naszej strony internetowej.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Uruchom w tle</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie; możesz też pobrać je ręcznie z naszej strony internetowej.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Pobrano najnowszą wersję. Kliknij &quot;Zainstaluj teraz&quot;, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie; możesz też pobrać je ręcznie z naszej strony internetowej.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>Pobrano najnowszą wersję. Kliknij &quot;Zainstaluj teraz&quot;, aby kontynuować.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Same as Source</source>
        <translation>Jak w źródle</translation>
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
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Konwerter obrazów</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Ten folder nie zawiera obsługiwanych obrazów.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Liczenie plików w %1</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Dodaj ustawienia własne</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Konwertuj na GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Konwertuj na GIF</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami e-mailem</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Wideo do GIF</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanych plików audio ani wideo.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Kliknij tutaj, aby wybrać kilka elementów do pobrania.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Dowiedz się, jak pobierać bezpośrednio w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Tutaj pobierzesz dźwięk Hi-Res lub wideo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Sprawdź połączenie
sieciowe.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Brak dźwięku</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Konwersja nie powiodła się. Napisz do nas: </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Szybka konwersja</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Przytnij dźwięk</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Liczenie plików w %1</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
</context>
<context>
    <name>AbstractJob</name>
    <message>
        <source>The converted file is kept in %1</source>
        <translation>Przekonwertowany plik pozostaje w %1</translation>
    </message>
    <message>
        <source>The source file no longer exists.</source>
        <translation>Plik źródłowy już nie istnieje.</translation>
    </message>
    <message>
        <source>The disk of the working folder is full.</source>
        <translation>Dysk folderu roboczego jest pełny.</translation>
    </message>
    <message>
        <source>The working folder is read-only.</source>
        <translation>Folder roboczy jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The file could not be written to the working folder: %1</source>
        <translation>Nie można zapisać pliku w folderze roboczym: %1</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Wczytywanie pliku...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Dodawanie pliku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Plik jest uszkodzony lub jego format nie jest obsługiwany. Dodaj inny plik.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Format nie jest obsługiwany lub plik jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Format nie jest obsługiwany.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Dodaj folder</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Drag and drop file here</source>
        <translation>Przeciągnij i upuść plik tutaj</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Dodaj do konwertera</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Dodaj do kompresora</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Dodaj do przycinania</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Dodaj do łączenia</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Te ustawienia zostaną zastosowane do wszystkich plików na liście.</translation>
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
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>width</source>
        <translation>szerokość</translation>
    </message>
    <message>
        <source>height</source>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Nie można zapisywać w tym folderze. Wybierz inny.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Nie udało się otworzyć menedżera plików, aby pokazać ten plik.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Dodaj do innej listy</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;..&quot; or any of the characters \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>Nazwa pliku nie może zawierać &quot;..&quot; ani żadnego ze znaków \ / : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>Nie udało się zmienić nazwy pliku.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Nie udało się usunąć pliku.</translation>
    </message>
    <message>
        <source>No program on this computer is set to open this file. Open its folder and choose a program for it there.</source>
        <translation>Na tym komputerze nie ustawiono programu do otwierania tego pliku. Otwórz jego folder i wybierz tam program.</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Brak wyników dla &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Brak wyników dla &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Włącz akcelerację sprzętową</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Włącz ultraszybką konwersję</translation>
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
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Wideo w sieci</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Dodaj ustawienia własne</translation>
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
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Jak w źródle</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Wysoka jakość</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Średnia jakość</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Niska jakość</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Jakość bezstratna</translation>
    </message>
</context>
<context>
    <name>PostJobAction</name>
    <message>
        <source>The disk of the output folder is full.</source>
        <translation>Dysk folderu wyjściowego jest pełny.</translation>
    </message>
    <message>
        <source>The file could not be written to the output folder: %1</source>
        <translation>Nie udało się zapisać pliku w folderze wyjściowym: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Czy na pewno usunąć zaznaczony element?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Usuń również przekonwertowany plik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Zakres przycięcia</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Bieżący czas</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Kadruj wideo</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Oś X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Oś Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Wstrzymaj</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Wstrzymaj</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Kanały dźwięku:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Zastosuj do całej listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Nie można teraz otworzyć tej strony; sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>Strona odpowiedziała błędem (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>AVConverterPostJobAction</name>
    <message>
        <source>The source file is damaged or incomplete.</source>
        <translation>Plik źródłowy jest uszkodzony lub niekompletny.</translation>
    </message>
    <message>
        <source>Only %1 of its %2 could be converted.</source>
        <translation>Udało się przekonwertować tylko %1 z %2.</translation>
    </message>
    <message>
        <source>The converted file holds no video.</source>
        <translation>Przekonwertowany plik nie zawiera obrazu wideo.</translation>
    </message>
    <message>
        <source>The converted file holds no sound.</source>
        <translation>Przekonwertowany plik nie zawiera dźwięku.</translation>
    </message>
</context>
<context>
    <name>SupportedFormats</name>
    <message>
        <source>Files(%1);;All Files(*.*)</source>
        <translation>Pliki(%1);;Wszystkie pliki(*.*)</translation>
    </message>
</context>
<context>
    <name>MissingTool</name>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono programu %1.</translation>
    </message>
    <message>
        <source>Please install %1 and try again.</source>
        <translation>Zainstaluj %1 i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Nie można uruchomić programu %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>plik lub jego folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>inny program go używa</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>dysk odmawia zapisu</translation>
    </message>
    <message>
        <source>The conversion history cannot be saved: %1. Your converted files are kept, and their records are saved once the history can be written again.</source>
        <translation>Nie można zapisać historii konwersji: %1. Przekonwertowane pliki zostają zachowane, a ich wpisy zostaną zapisane, gdy tylko historię znów będzie można zapisać.</translation>
    </message>
    <message>
        <source>The conversion history&apos;s file was damaged. It was kept as %1, and the records that could still be read were kept in the history.</source>
        <translation>Plik historii konwersji był uszkodzony. Zachowano go jako %1, a wpisy, które dało się jeszcze odczytać, pozostały w historii.</translation>
    </message>
    <message>
        <source>The conversion history could not be read. The file was kept as %1 and a new history was started.</source>
        <translation>Nie można odczytać historii konwersji. Plik zachowano jako %1 i rozpoczęto nową historię.</translation>
    </message>
</context>
</TS>

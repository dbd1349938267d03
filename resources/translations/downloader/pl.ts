<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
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
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Napraw tagi MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Znajdź tekst piosenki↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <source>The converter is not running</source>
        <translation>Konwerter nie jest uruchomiony</translation>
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
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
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
        <translation>Zaloguj</translation>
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
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobieranie wymaga zalogowania się na stronie źródłowej.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>To jest prywatne wideo.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Brak dostępu do tej zawartości.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Ta lista nie zawiera filmów.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Łączenie wideo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale może spowodować tymczasową blokadę IP</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Pobieranie(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Maks. pobrań:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystko</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Łączenie wideo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono pomyślnie.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Twoja obecna lokalizacja pobierania to</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Możesz ją zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Nie udało się otworzyć menedżera plików, aby pokazać ten plik.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nie znaleziono wyników dla </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Czy na pewno usunąć ten plik?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ten utwór jest już na playliście.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Nie udało się otworzyć menedżera plików, aby pokazać ten plik.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Odtwórz wszystko</translation>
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
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyszukaj słowa kluczowe lub wklej adres URL na stronie &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt;, aby pobrać pliki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Jeśli nie możesz znaleźć pobranego pliku, sprawdź &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Pobrane&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Poprzedni&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Odtwórz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Następny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Powtórz utwór&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Głośność&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Dźwięk M4A nie jest obsługiwany w %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Zapętl</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz utwór</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Nie można odtworzyć tego pliku: %1</translation>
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
        <translation>Kolejka odtwarzania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 utworów na playliście</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Wyczyść listę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Odtwórz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Usuń&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 utworów na playliście</translation>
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
        <translation>Zakończyć pobieranie transmisji na żywo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nie przypominaj ponownie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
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
        <source>Add to Merger</source>
        <translation>Dodaj do łączenia</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby sprawdzić &gt;</translation>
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
        <translation>Pobieranie z YouTube: pobranie zbyt wielu filmów w krótkim czasie może skutkować tymczasową blokadą IP przez YouTube. Zalecamy ograniczenie łącznej liczby pobrań (np. poniżej 500 dziennie) i zmniejszenie maksymalnej liczby jednoczesnych pobrań (np. do 3 lub mniej).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta treść jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoryzuj, aby odblokować pobieranie filmów z ograniczeniem wiekowym,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Do obejrzenia, polubionych filmów i innych prywatnych treści.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Po zalogowaniu wyszukaj ponownie, aby uzyskać dostęp do treści.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Brak dostępu do tej treści</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Poproś osobę, która przesłała treść, o przyznanie dostępu,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>a potem będzie można ją pobrać.</translation>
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
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Powyżej 20 minut</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pomiń pobrane</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Pobierz kanał</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Pobierz konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  filmy</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Polubione</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Wszystkie karty</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Otwórz nową kartę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Kliknij tutaj, aby pobrać muzykę i wideo</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Przycisk szybkiego pobierania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Jak pobierać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nie ma czego analizować. Najpierw odtwórz wideo lub plik audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoryzuj TikTok, aby pobierać ulubione, polubione i prywatne filmy.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoryzuj YouTube, aby pobierać filmy z ograniczeniem wiekowym, Do obejrzenia, polubione filmy i prywatne treści.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>Strona startowa jest niedostępna.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Wpisz adres witryny w polu powyżej.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/Teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyświetleń</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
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
        <translation>Wideo</translation>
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
        <translation>Wklej adres URL do pobrania</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Wklej jeden adres URL w wierszu. Naciśnij Enter, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Pobierz jako</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/Teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Wykrywaj adresy URL w schowku  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Jeśli wybrana jakość jest niedostępna, pliki zostaną zapisane w najbardziej zbliżonej jakości.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Brak prawidłowego adresu URL</translation>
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
        <translation>Ten film jest częścią playlisty. Chcesz całą playlistę czy tylko ten klip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Pobierz klip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Niektóre linki to filmy z playlisty. Pobrać całą playlistę czy tylko klipy?</translation>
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
        <translation>Kliknij, aby wkleić adresy URL</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 zadania</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Wyczyszczono %1 MB pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>pamięci podręcznej</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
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
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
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
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dostępna jest nowa wersja. Czy chcesz ją teraz zaktualizować?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Informacje o wersji:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Czy chcesz ją teraz zaktualizować?</translation>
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
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Spróbuj ponownie lub pobierz aktualizację ręcznie z naszej strony internetowej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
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
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Używasz nieaktualnej wersji. Zaktualizuj teraz, aby kontynuować. To potrwa tylko chwilę.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Informacje o wersji:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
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
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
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
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Masz najnowszą wersję 10.0.1</translation>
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
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie; możesz też pobrać je ręcznie z naszej strony internetowej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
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
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Uruchom w tle</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie; możesz też pobrać je ręcznie z naszej strony internetowej.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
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
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Niektóre filmy mogą nie mieć wybranej jakości. Wtedy zostaną pobrane w najbliższej dostępnej jakości.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/Teksty</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wybierz język napisów do pobrania (jeśli są dostępne).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wybierz język ścieżki dźwiękowej do pobrania (jeśli jest dostępna).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maks. liczba pobierań</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale może spowodować tymczasową blokadę IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pomijaj duplikaty na playlistach i w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pomijaj pobrane pliki podczas pobierania zbiorczego</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Wznawiaj przerwane pobierania po uruchomieniu aplikacji</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Pobierz tekst piosenki</translation>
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
        <translation>Zapisuj teksty jako pliki lokalne</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Zapisuj teksty w tagach ID3 (format USLT)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Lokalizacja pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Zwolnij miejsce na dysku bez usuwania pobranych plików.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB pamięci podręcznej, wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Uruchamiaj program przy starcie systemu</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ukryj strony dla dorosłych w programie</translation>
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
        <translation>Przy zamykaniu panelu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Pokaż powiadomienie po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika po zamknięciu aplikacji</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Pokaż wszystkie treści dla dorosłych</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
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
        <translation>Ponów</translation>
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
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Wyszukiwanie nie powiodło się. Spróbuj ponownie później.</translation>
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
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Ten kanał nie ma filmów.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Ten użytkownik nie opublikował żadnych filmów.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Polubione filmy tego użytkownika są prywatne lub ich brak.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Ulubione tego użytkownika są puste.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>Wyszukiwanie nie powiodło się. Spróbuj ponownie później.</translation>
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
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie zbiorcze</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Wybrano</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Nie udało się wczytać niektórych filmów.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Pokaż wszystko &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Brak kolejnych wyników</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Pliki zostały już pobrane.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zaznacz, aby pobrać.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>ulubione, polubione i prywatne filmy.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Pobierz hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyświetleń</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Film ma kilka wersji językowych (ścieżek audio). Wybierz preferowaną.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Napisy/tekst</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Zaloguj się na konto YouTube i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Dodano zdjęcie do folderu lokalnego: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Lista historii wyszukiwania</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historia wyszukiwania</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Wyszukaj dowolne treści, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Skopiuj link do muzyki lub filmu i kliknij „%1”, aby pobrać.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Szukaj po słowach kluczowych lub wklej tutaj URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popularne strony</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokaż wszystko&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Zobacz szybki start</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Wpisz utwory, wykonawców, albumy lub teksty. Następnie kliknij przycisk Szukaj.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij „MP3” lub „MP4”, aby pobrać od razu zgodnie z ustawieniami.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Wskazówka 2. Kliknij „Pobierz”, aby wybrać format i jakość, i pobrać.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Jak pobierać ze stron</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Jak pobierać z obsługiwanych stron?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Przejdź na interesującą cię stronę.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Odtwórz wideo lub dźwięk, który chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Kliknij przycisk pobierania, a następnie wybierz format i jakość.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, rozumiem.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Kliknij &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;, aby pobrać jednym kliknięciem. Bieżący format i jakość to %1 i %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz problem szczegółowo (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj kontaktowy adres e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz adres e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wysłano</translation>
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
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Usuń znak wodny</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Przejdź do interesującej Cię strony internetowej.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Odtwórz muzykę lub wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Kliknij Pobierz i wybierz jakość.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Szukaj lub wklej URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wklej URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pomoc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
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
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DYSK PEŁNY</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>BRAK MOŻLIWOŚCI ZAPISU W FOLDERZE</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>TO NIE JEST KOMPLETNY PLIK AUDIO</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>TO NIE JEST KOMPLETNY PLIK WIDEO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIEOBSŁUGIWANY PROTOKÓŁ</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>BŁĄD INICJALIZACJI</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>NIEPRAWIDŁOWY ADRES URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIEWBUDOWANE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NIE MOŻNA ROZPOZNAĆ SERWERA PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NIE MOŻNA ROZPOZNAĆ HOSTA</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NIE MOŻNA NAWIĄZAĆ POŁĄCZENIA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ SERWERA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ODMOWA DOSTĘPU ZDALNEGO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>BŁĄD AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ FTP PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>LIMIT CZASU AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>NIETYPOWA ODPOWIEDŹ FTP PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>NIETYPOWY FORMAT FTP 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NIE MOŻNA USTALIĆ HOSTA FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEM Z HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NIE MOŻNA USTAWIĆ TYPU FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>NIEKOMPLETNY PLIK</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NIE MOŻNA POBRAĆ PLIKU FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>PRZESTARZAŁE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>BŁĄD QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP ZWRÓCIŁ BŁĄD</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>BŁĄD ZAPISU</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>PRZESTARZAŁE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>PRZESYŁANIE NIE POWIODŁO SIĘ</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>BŁĄD ODCZYTU</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>BRAK PAMIĘCI</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>PRZEKROCZONO LIMIT CZASU</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>PRZESTARZAŁE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>BŁĄD FTP PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NIE MOŻNA UŻYĆ FTP REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>PRZESTARZAŁE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BŁĄD ZAKRESU</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>BŁĄD HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NIEPRAWIDŁOWE WZNOWIENIE POBIERANIA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NIE MOŻNA ODCZYTAĆ PLIKU</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NIE MOŻNA POWIĄZAĆ Z LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>WYSZUKIWANIE LDAP NIE POWIODŁO SIĘ</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>PRZESTARZAŁE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>NIE ZNALEZIONO FUNKCJI</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>PRZERWANE PRZEZ WYWOŁANIE ZWROTNE</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>NIEPRAWIDŁOWY ARGUMENT FUNKCJI</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>PRZESTARZAŁE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>BŁĄD INTERFEJSU</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>PRZESTARZAŁE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZBYT WIELE PRZEKIEROWAŃ</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>NIEZNANA OPCJA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>BŁĘDNA SKŁADNIA OPCJI TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>PRZESTARZAŁE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>PRZESTARZAŁE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIE ODEBRANO DANYCH</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>NIE ZNALEZIONO SILNIKA SSL</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>NIE MOŻNA USTAWIĆ SILNIKA SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>BŁĄD WYSYŁANIA</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>BŁĄD ODBIORU</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>PRZESTARZAŁE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM Z CERTYFIKATEM SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>BŁĄD SZYFRU SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>WERYFIKACJA DRUGIEJ STRONY NIE POWIODŁA SIĘ</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>NIEPRAWIDŁOWE KODOWANIE TREŚCI</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>NIEPRAWIDŁOWY ADRES URL LDAP</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>PRZEKROCZONO ROZMIAR PLIKU</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NIE UDAŁO SIĘ UŻYĆ SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>NIE UDAŁO SIĘ PRZEWINĄĆ WYSYŁANIA</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>BŁĄD INICJALIZACJI SILNIKA SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ODMOWA LOGOWANIA</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIE ZNALEZIONO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BRAK UPRAWNIEŃ</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DYSK ZDALNY JEST PEŁNY</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: NIEDOZWOLONA OPERACJA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: NIEZNANY IDENTYFIKATOR</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>PLIK ZDALNY JUŻ ISTNIEJE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: BRAK TAKIEGO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONWERSJA NIE POWIODŁA SIĘ</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>WYMAGANA KONWERSJA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CERTYFIKATU CA</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO PLIKU ZDALNEGO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>BŁĄD SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>NIE UDAŁO SIĘ ZAMKNĄĆ SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>GNIAZDO NIE JEST GOTOWE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CRL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>BŁĄD WYSTAWCY SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>BŁĄD FTP PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>BŁĄD RTSP CSEQ</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>BŁĄD SESJI RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>NIEPRAWIDŁOWA LISTA PLIKÓW FTP</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BŁĄD FRAGMENTU</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>BRAK DOSTĘPNEGO POŁĄCZENIA</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>PRZYPIĘTY KLUCZ PUBLICZNY SSL NIE PASUJE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>NIEPRAWIDŁOWY STAN CERTYFIKATU SSL</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>BŁĄD STRUMIENIA HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURENCYJNE WYWOŁANIE API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>BŁĄD UWIERZYTELNIANIA</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEM Z HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>BŁĄD OTWIERANIA PLIKU</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>BŁĄD WEWNĘTRZNY</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>BŁĄD POBIERANIA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>BŁĄD ANALIZY ADRESU URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: NIEPRAWIDŁOWE ŻĄDANIE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: BRAK AUTORYZACJI</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: DOSTĘP ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: ZASÓB NIEDOZWOLONY</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIEAKCEPTOWALNE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: WYMAGANE UWIERZYTELNIENIE PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: JUŻ NIEDOSTĘPNE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: NIESPEŁNIONY WARUNEK WSTĘPNY</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ZBYT DŁUGI IDENTYFIKATOR URI ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: WEWNĘTRZNY BŁĄD SERWERA</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERWER NIE OBSŁUGUJE ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: BŁĄD BRAMY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: USŁUGA NIEDOSTĘPNA</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>ZBYT WIELE ŻĄDAŃ, SPRÓBUJ PÓŹNIEJ</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>NIE ZNALEZIONO STRONY</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>NIE MOŻNA POŁĄCZYĆ SIĘ Z WITRYNĄ</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>NIE ZNALEZIONO ADRESU WITRYNY</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>WITRYNA NIE ODPOWIEDZIAŁA NA CZAS</translation>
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
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail można zmienić tylko raz w
miesiącu. Do weryfikacji wymagane jest hasło.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny adres e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy adres e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć 6-18 znaków.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Ta strona logowania nie została otwarta: nie należy do witryny, w której szukano.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Nie można zapisywać w tym folderze. Wybierz inny.</translation>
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
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Nie można wyświetlić tego podglądu.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Najlepsze</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Polubione</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Napisy/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Ponad 20 minut</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Kod błędu(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: nie zainstalowano</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: brak uprawnień do uruchomienia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>Nie udało się odczytać biblioteki. Plik zachowano jako %1 i utworzono nową bibliotekę.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Plik biblioteki był uszkodzony. Został zachowany jako %1, a pobrane pliki, które dało się jeszcze odczytać, pozostały w bibliotece.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Inny program używa bazy danych biblioteki. Biblioteka czeka na nią, a zmiany zostaną zapisane, gdy tylko będzie wolna.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>Nie można zapisać bazy danych biblioteki: %1. Biblioteka zachowuje Twoje zmiany i zapisze je, gdy tylko do pliku znów będzie można zapisywać.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>plik lub jego folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>dysk odmawia zapisu</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>Folder biblioteki %1 jest niedostępny. Czy jego dysk jest podłączony? Pobrane pliki pozostają w bibliotece i pojawią się ponownie, gdy folder wróci, a program zostanie uruchomiony ponownie.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Nie udało się odczytać folderu pobierania z biblioteki. Pobrane pliki są zapisywane w %1, dopóki nie wybierzesz innej lokalizacji pobierania w Ustawieniach.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>Nie można użyć folderu pobierania %1. Pobrane pliki są zapisywane w %2, dopóki nie wybierzesz innej lokalizacji pobierania w Ustawieniach.</translation>
    </message>
</context>
</TS>

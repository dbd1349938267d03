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
    <name>ToolPlaceholderPage</name>
    <message>
        <source>Add your files to get started. The files you add are listed below.</source>
        <translation>Dodaj pliki, aby zacząć. Dodane pliki są wymienione poniżej.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Choose a File for Audio Settings</source>
        <translation>Wybierz plik do ustawień audio</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>DownloadedOperateWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>DownloadingOperateWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20.57MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>896MB/1.30GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>No file manager could be opened to show this file.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>No file manager could be opened to show this file.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>PlayerWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>This file cannot be played: %1</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>PlayerlistWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>PlaylistItemWd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the live stream download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quintor_menuClass</name>
    <message>
        <source>quintor_menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>File download completed.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Click to check &gt;</translation>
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
        <translation>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RequestLoginWd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  videos</source>
        <translation type="unfinished"></translation>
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
        <translation>Liked</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>All Sites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>All tabs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Click here to download music &amp; video</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Fast Download button</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nothing to parse. Please play videos or audio files first.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>The start page is not available.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Type the address of a site in the box above.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Parsing failed</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtitles/Lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source> views</source>
        <translation> views</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Failed to add.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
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
        <translation>Paste the URL to Download</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Paste URLs one per line. And press Enter to add more URLs.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Download as</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtitles/Lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>File Location</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Auto-detect URL on clipboard  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Parse URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>If the selected quality is unavailable, files will be saved in the most similar quality present.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Select Save Location</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>No valid URL</translation>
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
        <translation>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Download Clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</translation>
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
        <translation>Click to paste URL(s)</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of cache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>123456</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>The installer could not be verified, so it was not started.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>The installer could not be started.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lrc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Srt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>notification_sttting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When close the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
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
        <translation>Retry</translation>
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
        <translation>No results found</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>The search failed. Please try again later.</translation>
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
        <translation>No results found</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>This channel has no videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>This user has not published any videos.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>This user&apos;s liked videos are private or empty.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>This user&apos;s favorites are empty.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>The search failed. Please try again later.</translation>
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
        <translation>Batch Download</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Some videos fail to load.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Show all &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>No more results</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Files are already downloaded.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Select to download.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Authorize TikTok to enable in-app search and unlock</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>of Favorites, Liked, and private videos.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Download Hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Download Playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> views</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Failed to add.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>The video has multiple language versions (audio tracks). Just choose your preferred one.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>subtitles/lyrics</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Parsing failed</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Please log in to your YouTube account and try again.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Change saved Folder</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo Added to local folder: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Please check your network connection</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download failed, please try again</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Failed to add.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Search History List</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Search History</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Search for any content you want to download.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copy a music or video link, and click &quot;%1&quot; to download.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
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
        <translation>Browse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Erase Watermark</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Change file location</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Go to the website that interests you.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Play the music or video you want to download.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Click Download and select the quality.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Search or Paste URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Paste URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Paste URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISK FULL</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>FOLDER NOT WRITABLE</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>NOT A COMPLETE AUDIO FILE</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>NOT A COMPLETE VIDEO FILE</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>TOO MANY REQUESTS, TRY AGAIN LATER</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PAGE NOT FOUND</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>SITE COULD NOT BE REACHED</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>SITE ADDRESS NOT FOUND</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>SITE DID NOT ANSWER IN TIME</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>This sign-in page was not opened: it is not a page of the site you searched.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>This folder cannot be written to. Please choose another one.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>This page can't be reached right now; check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>The page answered with an error (HTTP %1). Try again later.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>This preview cannot be shown.</translation>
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
        <translation>Music</translation>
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
        <translation>Liked</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Subtitles/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Over 20 minutes</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Original Audio</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Error Code(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: not installed</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: not executable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>The library could not be read. The file was kept as %1 and a new library was started.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>the file or its folder is read-only</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>the disk refuses to write it</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</translation>
    </message>
</context>
</TS>

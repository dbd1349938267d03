<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh-tw">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>加入播放清單</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自動修正MP3標籤↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>尋找歌詞↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>轉換器未執行</translation>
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
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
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
        <translation>登入</translation>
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
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>結束下載</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下載需要登入來源網站。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>這是私人影片。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>無權存取此內容。</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>此清單中沒有影片。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>回報</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在轉換音樂</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合併影片</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube下載：高強度可提升速度，但可能導致IP被暫時封鎖</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>下載中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大下載任務：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在轉換音樂 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合併影片 ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>變更成功。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>目前的下載位置為</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>可在設定中變更。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 個任務</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 個任務</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 個任務</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 個任務</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 個任務</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>無法開啟檔案總管來顯示此檔案。</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>尋找本機檔案</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>找不到符合的項目：</translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>確定要刪除清單嗎？</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>此歌曲已在播放清單中。</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>無法開啟檔案總管來顯示此檔案。</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>全部播放</translation>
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
        <translation>尚無檔案</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首頁&lt;/span&gt;搜尋關鍵字或貼上網址以下載檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到已下載的檔案，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下載&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;上一首&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;播放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;下一首&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>尚無音樂</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;單曲循環&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;音量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;播放清單&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支援M4A音訊</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>清單循環</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>單曲循環</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>無法播放此檔案：%1</translation>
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
        <translation>播放佇列</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;關閉&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>播放清單中有0首歌曲</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;清空清單&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空清單</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;播放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;刪除&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>播放清單中有%1首歌曲</translation>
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
        <translation>結束直播下載？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>加入轉換器</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>加入壓縮器</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>加入剪輯器</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>加入合併器</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>點擊查看 &gt;</translation>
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
        <translation>YouTube 下載提示：短時間內下載過多影片可能導致 YouTube 暫時封鎖您的 IP。建議限制下載總數（例如每天少於 500 個），並降低最大同時下載任務數（例如 3 個或更少）。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此內容為私人內容或無法使用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>請授權以解鎖下載年齡限制影片、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>稍後觀看、喜歡的影片及其他私人內容。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登入後，請重新搜尋以存取內容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>無權存取此內容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>請聯絡上傳者為您授予存取權限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>然後即可下載。</translation>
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
        <translation>長度</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分鐘以內</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分鐘</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分鐘以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>檔案位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>略過已下載</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>批次下載</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下載頻道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下載帳號</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  部影片</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短片</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>喜歡</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>所有網站</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>所有分頁</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;開啟新分頁&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>點擊此處下載音樂和影片</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>快速下載按鈕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;如何下載&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>沒有可解析的內容。請先播放影片或音訊。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授權 TikTok 即可下載收藏、按讚和私人影片。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授權 YouTube 即可下載年齡限制影片、稍後觀看、按讚影片和私人內容。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>無法顯示起始頁。</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>請在上方輸入框中輸入網站位址。</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後再試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次觀看</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>新增失敗。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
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
        <translation>音訊</translation>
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
        <translation>影片</translation>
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
        <translation>貼上要下載的網址</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行貼上一個網址。按 Enter 鍵可加入更多網址。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下載為</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>檔案位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自動偵測剪貼簿中的網址  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>解析網址</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所選品質無法使用，檔案將以最接近的品質儲存。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>沒有有效的網址</translation>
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
        <translation>此影片屬於一個播放清單。要整個播放清單還是僅此片段？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>下載片段</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>部分連結是播放清單中的影片。要下載整個播放清單還是僅片段？</translation>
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
        <translation>點擊貼上網址</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 個任務</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 個任務</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最佳畫質</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清除 %1 MB 快取。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>選擇儲存位置</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>快取</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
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
        <translation>您使用的是最新版本 %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>無法驗證安裝程式，因此未啟動。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>無法啟動安裝程式。</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;有新版本可用。是否立即更新？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;更新說明：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新版本 %1 可用。是否立即更新？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;請再試一次，或從我們的網站手動下載更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;您正在使用舊版本。請立即更新以繼續使用，只需片刻。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;更新說明：&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>結束將關閉 %1 並停止更新。
確定要結束嗎？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>您使用的是最新版本 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;可用的更新將自動下載並安裝，您也可以從我們的網站手動下載更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>在背景執行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;可用的更新將自動下載並安裝，您也可以從我們的網站手動下載更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>按一下這裡下載 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>結束將關閉 %1 並停止更新。
確定要結束嗎？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在檢查更新 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>一鍵下載</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分影片可能沒有您選擇的畫質，此時將以最接近的畫質下載。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>選擇要下載的字幕語言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>選擇要下載的音訊語言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大下載任務數</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下載：高強度可提升速度，但可能導致 IP 被暫時封鎖。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>略過播放清單和搜尋結果中的重複項目</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批次下載時略過已下載的檔案</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>應用程式啟動時繼續中斷的下載</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下載歌詞</translation>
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
        <translation>將歌詞儲存為本機檔案</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>將歌詞儲存到 ID3 標籤（USLT 格式）</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下載位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>在不刪除已下載檔案的情況下節省磁碟空間。</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 快取，立即清除&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>開機時執行程式</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程式中隱藏成人網站</translation>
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
        <translation>關閉面板時</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下載完成時顯示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>關閉應用程式時最小化到系統匣</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>顯示所有成人內容</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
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
        <translation>重試</translation>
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
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>搜尋失敗，請稍後再試。</translation>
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
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>此頻道沒有影片。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>此使用者尚未發布任何影片。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>此使用者按讚的影片為私人或為空。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>此使用者的收藏為空。</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>搜尋失敗，請稍後再試。</translation>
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
        <translation>篩選</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批次下載</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已選擇</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分影片載入失敗。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>顯示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>沒有更多結果</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>檔案已下載。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>請選擇要下載的內容。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授權 TikTok 以啟用應用程式內搜尋並解鎖</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、按讚和私人影片。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下載主題標籤</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下載播放清單</translation>
    </message>
    <message>
        <source> views</source>
        <translation>次觀看</translation>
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
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>新增失敗。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>此影片有多種語言版本（音軌），請選擇您喜歡的一種。</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音軌</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後再試。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>請登入您的 YouTube 帳號後再試。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>變更儲存資料夾</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>相片已新增至本機資料夾：</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>請檢查您的網路連線</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下載失敗，請再試一次</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>新增失敗。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>變更 </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>搜尋紀錄清單</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>搜尋紀錄</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜尋您想下載的任何內容。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>複製音樂或影片連結，然後點選「%1」即可下載。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>按關鍵字搜尋或在此貼上網址</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>熱門網站</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;查看全部&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>查看快速入門指南</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>網站</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>如何下載</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下載？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>輸入歌曲、藝人、專輯或歌詞，然後點擊搜尋按鈕。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1：點擊「MP3」或「MP4」按鈕，即可依您的設定直接下載。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2：點擊「下載」按鈕，選擇格式和畫質後下載。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑問？前往 &lt;span style=&quot;text-decoration: underline;&quot;&gt;說明中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>如何從網站下載</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何從支援的網站下載？</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>開啟您感興趣的網站。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>播放您想下載的影片或音訊。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>點擊下載按鈕，然後選擇格式和畫質。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>好的，知道了。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;點擊&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; 即可一鍵下載。目前格式和畫質為 %1 和 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下載失敗，請向我們回報問題。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>回報將傳送給支援團隊</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>請詳細描述問題（最多 1,000 個字元）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>寫下您的問題（選填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>請留下您的聯絡信箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>輸入您的信箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>信箱不能為空。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的信箱地址。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>網路錯誤，請重試。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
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
        <translation>首頁</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>去除浮水印</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>變更檔案位置</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>前往您感興趣的網站。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放您想下載的音樂或影片。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>點擊「下載」並選擇畫質。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑問？ 前往 &lt;span style=&quot;text-decoration: underline;&quot;&gt;說明中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>搜尋或貼上網址</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;貼上網址&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;帳戶&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;說明&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;選單&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;最小化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;最大化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;關閉&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>資料夾無法寫入</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>不是完整的音訊檔案</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>不是完整的影片檔案</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支援的通訊協定</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失敗</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL 格式錯誤</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>未內建</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>無法解析 Proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>無法解析主機</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>伺服器回應異常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>遠端存取遭拒</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受失敗</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 回應異常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受逾時</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 回應異常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 格式異常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>無法取得 FTP 主機</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 問題</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>無法設定 FTP 傳輸類型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>檔案不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>無法取得 FTP 檔案</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>已廢棄20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 指令錯誤</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 傳回錯誤</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>寫入錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>已廢棄24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>讀取錯誤</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>作業逾時</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>已廢棄29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失敗</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>無法使用 FTP REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>已廢棄32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範圍錯誤</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 錯誤</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 連線錯誤</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>無法續傳下載</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>無法繫結 LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜尋失敗</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>已廢棄40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>找不到函式</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>被回呼中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函式引數錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>已廢棄44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>介面失敗</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>已廢棄46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知選項</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 選項語法錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>已廢棄50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>已廢棄51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>未收到任何資料</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>找不到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>設定 SSL 引擎失敗</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>傳送錯誤</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收錯誤</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>已廢棄57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 憑證問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密演算法錯誤</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>對端驗證失敗</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>內容編碼錯誤</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL 無效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>超出檔案大小限制</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>使用 SSL 失敗</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>傳送資料倒轉失敗</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失敗</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登入遭拒</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP：找不到</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP：沒有權限</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>遠端磁碟已滿</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP：不合法的操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP：未知 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>遠端檔案已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP：使用者不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要轉換</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>CA 憑證檔案無效</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>找不到遠端檔案</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 錯誤</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 關閉失敗</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>通訊端未就緒</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>CRL 檔案無效</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 簽發者錯誤</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失敗</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 錯誤</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 工作階段錯誤</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 檔案清單無效</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>分塊處理失敗</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>沒有可用的連線</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>固定的 SSL 公開金鑰不符</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 憑證狀態無效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 串流錯誤</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>遞迴 API 呼叫</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 問題</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 連線錯誤</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>開啟檔案錯誤</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 解析錯誤</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP：無效的要求</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP：未經授權</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP：禁止存取</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP：找不到檔案</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP：資源不允許存取</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP：無法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP：需要 Proxy 驗證</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP：已無法使用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP：先決條件失敗</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP：要求 URI 過長</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP：伺服器內部錯誤</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP：伺服器不支援此要求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP：閘道錯誤</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP：無法取得服務</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>請求過多，請稍後再試</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>找不到頁面</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>無法連線至該網站</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>找不到該網站的位址</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>網站未及時回應</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>按一下這裡即可選取多個要下載的項目。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>了解如何直接透過網頁瀏覽器下載。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在此下載高解析度音訊或 HD 影片。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>請檢查您的
網路連線。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重試</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>變更電子郵件地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>電子郵件地址每月只能變更一次。
需要輸入密碼進行驗證。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>目前的電子郵件</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新的電子郵件</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>此電子郵件尚未註冊。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前密碼</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密碼須為6-18個字元。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>電子郵件已變更。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>未開啟此登入頁面：它不屬於您搜尋的網站。</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>無法寫入此資料夾。請選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>暫時無法連線到此頁面，請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>頁面回應了錯誤 (HTTP %1)。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>無法顯示此預覽。</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短片</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>熱門</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>主題標籤</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>喜歡</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分鐘以下</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分鐘</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分鐘以上</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>原始音訊</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>錯誤代碼(%1)：%2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp：未安裝</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp：無法執行</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>無法讀取媒體庫。該檔案已保留為 %1，並已建立新的媒體庫。</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>媒體庫檔案已損毀。該檔案已保留為 %1，仍可讀取的下載已保留在媒體庫中。</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>另一個程式正在使用媒體庫的資料庫。媒體庫正在等候，資料庫空出後將儲存您的變更。</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>無法儲存媒體庫的資料庫：%1。媒體庫會保留您的變更，檔案可以再次寫入後即會儲存。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>檔案或其所在資料夾為唯讀</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>磁碟拒絕寫入</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>媒體庫資料夾 %1 不存在。其所在的磁碟機是否已連接？這些下載仍保留在媒體庫中，資料夾恢復並重新啟動程式後會再次顯示。</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>無法從資料庫讀取下載資料夾。在您於設定中選擇其他下載位置之前，下載內容將儲存在 %1。</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>無法使用下載資料夾 %1。在您於設定中選擇其他下載位置之前，下載內容將儲存在 %2。</translation>
    </message>
</context>
</TS>

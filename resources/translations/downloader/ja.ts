<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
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
        <translation>再生</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3タグを自動修正↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>歌詞を探す↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>コンバーターが起動していません</translation>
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
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>ブラウザでリンクを開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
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
        <translation>ログイン</translation>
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
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>ダウンロードには元のサイトへのログインが必要です。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>これは非公開動画です。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>このコンテンツにアクセスできません。</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>このリストには動画がありません。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>音楽を変換中</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>動画を結合中</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTubeのダウンロード：高い並列数は速度を上げますが、一時的にIPがブロックされる場合があります</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>ダウンロード中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大ダウンロード数：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中 ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>現在の保存先</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>設定で変更できます。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 タスク</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 タスク</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 タスク</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 タスク</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 タスク</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 タスク</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>このファイルを表示するためのファイルマネージャーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>ローカルファイルを検索</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>ローカルファイルを検索</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>一致するものが見つかりません：</translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>このファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>リストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>この曲はすでにプレイリストにあります。</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>このファイルを表示するためのファイルマネージャーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>すべて再生</translation>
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
        <translation>ファイルはまだありません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;ホーム&lt;/span&gt;でキーワードを検索するか、URLを貼り付けてファイルをダウンロードしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;ダウンロードしたファイルが見つからない場合は、&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;ダウンロード済み&lt;/span&gt;を確認してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;前へ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;再生&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;次へ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>音楽なし</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;1曲リピート&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;音量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;プレイリスト&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 はM4Aオーディオに対応していません</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>1曲リピート</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>このファイルは再生できません: %1</translation>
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
        <translation>再生キュー</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;閉じる&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>プレイリストに0曲</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;リストを空にする&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>リストを空にする</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;再生&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;削除&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>プレイリストに%1曲</translation>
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
        <translation>ライブ配信のダウンロードを終了しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>今後表示しない。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>コンバーターに追加</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>圧縮に追加</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>トリミングに追加</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>結合に追加</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>クリックして確認 &gt;</translation>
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
        <translation>YouTube のダウンロードについて：短時間に大量の動画をダウンロードすると、YouTube により IP が一時的にブロックされることがあります。ダウンロードの総数を抑え（例：1 日 500 件未満）、同時ダウンロード数の上限を下げる（例：3 以下）ことをお勧めします。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>このコンテンツは非公開か、利用できません</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>年齢制限のある動画、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>「後で見る」、高く評価した動画などの非公開コンテンツをダウンロードするには認証してください。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>ログイン後、もう一度検索してコンテンツにアクセスしてください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>このコンテンツへのアクセス権がありません</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>アップロードした人にアクセス権の付与を依頼すると、</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>ダウンロードできるようになります。</translation>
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
        <translation>長さ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分未満</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4～20 分</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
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
        <translation>特徴</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>ダウンロード済みをスキップ</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先フォルダーを変更</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>チャンネルをダウンロード</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>アカウントをダウンロード</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  本の動画</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>ショート</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>すべてのサイト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>すべてのタブ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;新しいタブを開く&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>ここをクリックして音楽と動画をダウンロード</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>クイックダウンロードボタン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;ダウンロード方法&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>解析するものがありません。先に動画または音声を再生してください。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTokを認証すると、お気に入り、いいね、非公開の動画をダウンロードできます。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTubeを認証すると、年齢制限のある動画、後で見る、高く評価した動画、非公開コンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>スタートページを表示できません。</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>上のボックスにサイトのアドレスを入力してください。</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 回視聴</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存先フォルダーを変更</translation>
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
        <translation>オーディオ</translation>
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
        <translation>ビデオ</translation>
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
        <translation>ダウンロードする URL を貼り付け</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>1 行に 1 つの URL を貼り付けます。Enter キーで URL を追加できます。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>ダウンロード形式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存場所</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>クリップボードの URL を自動検出  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL を解析</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>選択した画質がない場合は、最も近い画質で保存されます。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存場所を選択</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>有効な URL がありません</translation>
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
        <translation>この動画はプレイリストの一部です。プレイリスト全体とこのクリップのみのどちらにしますか？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>クリップをダウンロード</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>一部のリンクはプレイリスト内の動画です。プレイリスト全体とクリップのみのどちらをダウンロードしますか？</translation>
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
        <translation>クリックして URL を貼り付け</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 タスク</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 タスク</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB のキャッシュを削除しました。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>今すぐ削除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>のキャッシュ</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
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
        <translation>最新バージョン %1 をご利用中です</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>インストーラーを検証できなかったため、起動しませんでした。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>インストーラーを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;新しいバージョンがあります。今すぐアップデートしますか？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;リリースノート：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新しいバージョン %1 があります。今すぐアップデートしますか？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;もう一度お試しいただくか、当社のウェブサイトから手動でアップデートをダウンロードしてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここをクリックしてダウンロード &gt;</translation>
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
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;古いバージョンを使用しています。続行するには今すぐアップデートしてください。すぐに終わります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;リリースノート：&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>終了すると %1 が閉じ、アップデートが中止されます。
終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>アップデート完了</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>最新バージョン 10.0.1 です</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 をご利用中です</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;利用可能なアップデートは自動的にダウンロードおよびインストールされます。当社のウェブサイトから手動でダウンロードすることもできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここをクリックしてダウンロード &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;利用可能なアップデートは自動的にダウンロードおよびインストールされます。当社のウェブサイトから手動でダウンロードすることもできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここをクリックしてダウンロード &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>終了すると %1 が閉じ、アップデートが中止されます。
終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>アップデートを確認中 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>ワンクリックダウンロード</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>選択した画質がない動画もあります。その場合は最も近い画質でダウンロードされます。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>ダウンロードする字幕の言語を選択します（利用可能な場合）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>ダウンロードする音声の言語を選択します（利用可能な場合）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大ダウンロードタスク数</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube のダウンロード：強度を上げると速くなりますが、一時的に IP がブロックされることがあります。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>プレイリストと検索結果の重複をスキップ</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>一括ダウンロード時に既存ファイルをスキップ</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>アプリ起動時に中断したダウンロードを再開</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>歌詞をダウンロード</translation>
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
        <translation>歌詞をローカルファイルとして保存</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>歌詞を ID3 タグに保存（USLT 形式）</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>キャッシュを削除</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>ダウンロードしたファイルを削除せずにディスク容量を節約します。</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>キャッシュ 94.00 MB、今すぐ削除&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>起動時にプログラムを実行</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>プログラム内の成人向けサイトを非表示</translation>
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
        <translation>パネルを閉じるとき</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>ダウンロード完了時に通知を表示</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>アプリを閉じるときにシステムトレイに最小化</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>すべての成人向けコンテンツを表示</translation>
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
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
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
        <translation>再試行</translation>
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
        <translation>結果が見つかりません</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>検索に失敗しました。しばらくしてからもう一度お試しください。</translation>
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
        <translation>結果が見つかりません</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>このチャンネルには動画がありません。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>このユーザーは動画を公開していません。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>このユーザーの「いいね」した動画は非公開か空です。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>このユーザーのお気に入りは空です。</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>検索に失敗しました。しばらくしてからもう一度お試しください。</translation>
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
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>一括ダウンロード</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>一部の動画を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>すべて表示 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>これ以上の結果はありません</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>ファイルはすでにダウンロード済みです。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>ダウンロードする項目を選択してください。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTokを認証すると、アプリ内検索が有効になり</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>お気に入り、いいね、非公開の動画が利用できます。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>ハッシュタグをダウンロード</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source> views</source>
        <translation>回視聴</translation>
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
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>この動画には複数の言語版（音声トラック）があります。お好みのものを選んでください。</translation>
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
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTubeアカウントにログインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>写真をローカルフォルダーに追加しました: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>ダウンロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>検索履歴リスト</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>検索履歴</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>ダウンロードしたいコンテンツを検索しましょう。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>音楽や動画のリンクをコピーし、「%1」をクリックしてダウンロードします。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>キーワードで検索、またはURLをここに貼り付け</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>人気サイト</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;すべて表示&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>クイックスタートガイドを見る</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>サイト</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解しました！</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>曲名、アーティスト、アルバム、歌詞を入力し、検索ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>ヒント1.「MP3」または「MP4」ボタンをクリックすると、設定に従って直接ダウンロードされます。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>ヒント2.「ダウンロード」ボタンをクリックして、形式と画質を選んでダウンロードします。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ご不明な点は &lt;span style=&quot;text-decoration: underline;&quot;&gt;ヘルプセンター&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>サイトからのダウンロード方法</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>了解しました！</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>対応サイトからダウンロードするには？</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>興味のあるサイトにアクセスします。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>ダウンロードしたい動画や音声を再生します。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>ダウンロードボタンをクリックし、形式と画質を選びます。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK、わかりました。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; をクリックするとワンクリックでダウンロードできます。現在の形式と画質は %1、%2 です。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>ダウンロードに失敗した場合は、問題をご報告ください。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>レポートはサポートチームに送信されます</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>問題を詳しく説明してください（最大1,000文字）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>質問を入力してください（任意）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>連絡先のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>メールアドレスを入力（必須）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送信しました</translation>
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
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ブラウズ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>透かしを消す</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>興味のあるウェブサイトにアクセスします。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>ダウンロードしたい音楽や動画を再生します。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>［ダウンロード］をクリックして画質を選択します。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ご質問ですか？ &lt;span style=&quot;text-decoration: underline;&quot;&gt;ヘルプセンター&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>検索またはURLを貼り付け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URLを貼り付け&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URLを貼り付け</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;アカウント&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;ヘルプ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;メニュー&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;閉じる&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URLを貼り付け</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>完全な音声ファイルではありません</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>完全な動画ファイルではありません</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>サポートされていないプロトコル</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL の形式が正しくありません</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>組み込まれていません</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>プロキシを解決できません</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>ホストを解決できません</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>サーバーの応答が不正です</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>リモートアクセスが拒否されました</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP の受け入れに失敗しました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS の応答が不正です</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP の受け入れがタイムアウトしました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV の応答が不正です</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 の形式が不正です</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP ホストを取得できません</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 の問題</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP の転送タイプを設定できません</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ファイルが不完全です</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP ファイルを取得できません</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>廃止20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE エラー</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP がエラーを返しました</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>廃止24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>タイムアウトしました</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>廃止29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT に失敗しました</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP REST を使用できません</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>廃止32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範囲エラー</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST エラー</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 接続エラー</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>ダウンロードを再開できません</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP にバインドできません</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 検索に失敗しました</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>廃止40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>関数が見つかりません</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>コールバックにより中止されました</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>関数の引数が不正です</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>廃止44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>インターフェイスエラー</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>廃止46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>不明なオプション</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet オプションの構文エラー</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>廃止50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>廃止51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>何も受信しませんでした</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL エンジンが見つかりません</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL エンジンを設定できません</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>送信エラー</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>受信エラー</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>廃止57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 証明書の問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 暗号エラー</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>接続先の検証に失敗しました</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>コンテンツのエンコードが不正です</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL が無効です</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>ファイルサイズの上限を超えました</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL を使用できませんでした</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>送信データを巻き戻せません</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL エンジンの初期化に失敗しました</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ログインが拒否されました</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: 見つかりません</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: 権限がありません</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>リモートディスクがいっぱいです</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: 不正な操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: 不明な ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>リモートファイルが既に存在します</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ユーザーが存在しません</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>変換が必要です</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>CA 証明書ファイルが不正です</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>リモートファイルが見つかりません</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH エラー</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL の終了に失敗しました</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>ソケットの準備ができていません</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>CRL ファイルが不正です</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 発行者エラー</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET に失敗しました</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq エラー</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP セッションエラー</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP ファイル一覧が不正です</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>チャンクの処理に失敗しました</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>利用できる接続がありません</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>固定された SSL 公開鍵が一致しません</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 証明書の状態が無効です</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 ストリームエラー</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>API の再帰呼び出し</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 の問題</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 接続エラー</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL の解析エラー</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: 無効な要求</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: 認証されていません</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: アクセスが禁止されています</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: リソースは許可されていません</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: 受け入れられません</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: プロキシ認証が必要です</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: 利用できなくなりました</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: 前提条件を満たしていません</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: 要求 URI が長すぎます</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: サーバー内部エラー</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: サーバーは要求に対応していません</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ゲートウェイエラー</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: サービスを利用できません</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>リクエストが多すぎます。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>ページが見つかりません</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>サイトに接続できません</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>サイトのアドレスが見つかりません</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>サイトが時間内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>ここをクリックすると、ダウンロードする項目を複数選択できます。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Web ブラウザーから直接ダウンロードする方法をご覧ください。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>ここからハイレゾ音源や HD 動画をダウンロードできます。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>ネットワーク接続を
確認してください。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 再試行</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>メールアドレスの変更</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>メールアドレスの変更は月に 1 回までです。
確認のためパスワードが必要です。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>現在のメールアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新しいメールアドレス</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>このメールアドレスは登録されていません。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>パスワードは6～18文字で入力してください。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>メールアドレスを変更しました。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>このサインインページは開かれませんでした：検索したサイトのページではありません。</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>このフォルダーには書き込めません。別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>現在このページに接続できません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>ページがエラーを返しました (HTTP %1)。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>このプレビューは表示できません。</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>ショート</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>トップ</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>ハッシュタグ</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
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
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分未満</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4～20 分</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分以上</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>オリジナル音声</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>エラーコード(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: インストールされていません</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: 実行できません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>ライブラリを読み込めませんでした。ファイルは %1 として保存され、新しいライブラリが作成されました。</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>ライブラリのファイルが破損していました。ファイルは %1 として保存され、まだ読み取れたダウンロードはライブラリに残されました。</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>別のプログラムがライブラリのデータベースを使用しています。ライブラリは解放を待っており、解放され次第、変更が保存されます。</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>ライブラリのデータベースを保存できません: %1。ライブラリは変更を保持しており、ファイルに再び書き込めるようになり次第、保存されます。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>ファイルまたはそのフォルダーが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>ディスクが書き込みを拒否しています</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>ライブラリのフォルダー %1 が見つかりません。ドライブは接続されていますか？ダウンロードはライブラリに残り、フォルダーが戻ってプログラムを再起動すると再び表示されます。</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>ライブラリからダウンロードフォルダーを読み取れませんでした。設定で別の保存先を選ぶまで、ダウンロードは %1 に保存されます。</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>ダウンロードフォルダー %1 は使用できません。設定で別の保存先を選ぶまで、ダウンロードは %2 に保存されます。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh-cn">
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
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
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
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自动修复MP3标签↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>查找歌词↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>转换器未运行</translation>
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
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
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
        <translation>登录</translation>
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
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下载需要登录来源网站。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>这是私人视频。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>无权访问此内容。</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>此列表中没有视频。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube下载：高强度可提高速度，但可能导致IP被临时封禁</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>下载中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大下载任务：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频 ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>更改成功。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>当前下载位置为</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>可在设置中更改。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 个任务</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 个任务</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 个任务</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 个任务</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 个任务</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>无法打开文件管理器来显示此文件。</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>未找到匹配项：</translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除列表吗？</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>该歌曲已在播放列表中。</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>无法打开文件管理器来显示此文件。</translation>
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
        <translation>暂无文件</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首页&lt;/span&gt;搜索关键词或粘贴网址以下载文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到已下载的文件，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下载&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>暂无音乐</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;单曲循环&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;音量&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;播放列表&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支持M4A音频</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>列表循环</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>单曲循环</translation>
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
        <translation>播放列表</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>无法播放此文件：%1</translation>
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
        <translation>播放队列</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>播放列表中有0首歌曲</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;清空列表&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空列表</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;删除&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>播放列表中有%1首歌曲</translation>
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
        <translation>结束直播下载？</translation>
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
        <translation>确认</translation>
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
        <translation>添加到转换器</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>添加到压缩器</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>添加到剪辑器</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>添加到合并器</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>点击查看 &gt;</translation>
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
        <translation>YouTube 下载提示：短时间内下载过多视频可能导致 YouTube 暂时封禁您的 IP。建议限制下载总数（例如每天少于 500 个），并降低最大同时下载任务数（例如 3 个或更少）。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此内容为私密内容或不可用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>请授权以解锁下载年龄限制视频、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>稍后观看、赞过的视频及其他私密内容。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登录后，请重新搜索以访问内容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>无权访问此内容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>请联系上传者为您授予访问权限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>然后即可下载。</translation>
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
        <translation>时长</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分钟以内</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分钟</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分钟以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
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
        <translation>特征</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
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
        <translation>质量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>跳过已下载</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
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
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下载频道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下载账号</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  个视频</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短视频</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>喜欢</translation>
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
        <translation>所有网站</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>所有标签页</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;打开新标签页&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>点击此处下载音乐和视频</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>快速下载按钮</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;如何下载&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>没有可解析的内容。请先播放视频或音频。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授权 TikTok 即可下载收藏、点赞和私密视频。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授权 YouTube 即可下载年龄限制视频、稍后观看、点赞视频和私密内容。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>无法显示起始页。</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>请在上方输入框中输入网站地址。</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次观看</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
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
        <translation>音频</translation>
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
        <translation>视频</translation>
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
        <translation>粘贴要下载的网址</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行粘贴一个网址。按回车键可添加更多网址。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下载为</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>文件位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自动检测剪贴板中的网址  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>解析网址</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所选质量不可用，文件将以最接近的质量保存。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>没有有效的网址</translation>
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
        <translation>此视频属于一个播放列表。要整个播放列表还是仅此片段？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>下载片段</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>部分链接是播放列表中的视频。要下载整个播放列表还是仅片段？</translation>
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
        <translation>点击粘贴网址</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 个任务</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最佳画质</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清理 %1 MB 缓存。</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清理&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>缓存</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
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
        <translation>无法验证安装程序，因此未启动。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>无法启动安装程序。</translation>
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
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;有新版本可用。是否立即更新？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;更新说明：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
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
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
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
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请重试，或从我们的网站手动下载更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>&lt;p&gt;您正在使用旧版本。请立即更新以继续使用，只需片刻。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;更新说明：&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>退出将关闭 %1 并停止更新。
确定要退出吗？</translation>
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
        <translation>确定</translation>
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
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;可用的更新将自动下载并安装，您也可以从我们的网站手动下载更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>后台运行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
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
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;可用的更新将自动下载并安装，您也可以从我们的网站手动下载更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>退出将关闭 %1 并停止更新。
确定要退出吗？</translation>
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
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在检查更新 ...</translation>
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
        <translation>一键下载</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分视频可能没有您选择的画质，此时将以最接近的画质下载。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>选择要下载的字幕语言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>选择要下载的音频语言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大下载任务数</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下载：高强度可提升速度，但可能导致 IP 被暂时封禁。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>跳过播放列表和搜索结果中的重复项</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批量下载时跳过已下载的文件</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>应用启动时恢复中断的下载</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下载歌词</translation>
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
        <translation>将歌词保存为本地文件</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>将歌词保存到 ID3 标签（USLT 格式）</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下载位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清理缓存</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>在不删除已下载文件的情况下节省磁盘空间。</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 缓存，立即清理&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>开机时运行程序</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程序中隐藏成人网站</translation>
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
        <translation>关闭面板时</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下载完成时显示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>关闭应用时最小化到系统托盘</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>显示所有成人内容</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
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
        <translation>重试</translation>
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
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>搜索失败，请稍后重试。</translation>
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
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>该频道没有视频。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>该用户尚未发布任何视频。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>该用户点赞的视频为私密或为空。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>该用户的收藏为空。</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>搜索失败，请稍后重试。</translation>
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
        <translation>筛选</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分视频加载失败。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>显示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>没有更多结果</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>文件已下载。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>请选择要下载的内容。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授权 TikTok 以启用应用内搜索并解锁</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、点赞和私密视频。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下载话题</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source> views</source>
        <translation>次观看</translation>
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
        <translation>下载</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>该视频有多种语言版本（音轨），请选择您喜欢的一种。</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>请登录您的 YouTube 账号后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>照片已添加到本地文件夹：</translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>请检查您的网络连接</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下载失败，请重试</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>搜索历史列表</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>搜索历史</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜索您想下载的任何内容。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>复制音乐或视频链接，然后点击“%1”即可下载。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>按关键词搜索或在此粘贴网址</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>热门网站</translation>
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
        <translation>查看快速入门指南</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>网站</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>如何下载</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>输入歌曲、艺人、专辑或歌词，然后点击搜索按钮。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1：点击“MP3”或“MP4”按钮，即可按您的设置直接下载。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2：点击“下载”按钮，选择格式和画质后下载。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑问？前往 &lt;span style=&quot;text-decoration: underline;&quot;&gt;帮助中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>如何从网站下载</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何从支持的网站下载？</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>打开您感兴趣的网站。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>播放您想下载的视频或音频。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>点击下载按钮，然后选择格式和画质。</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;点击&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; 即可一键下载。当前格式和画质为 %1 和 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们报告问题。</translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>报告将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>请详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>写下您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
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
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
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
        <translation>首页</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>去除水印</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>打开您感兴趣的网站。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放您想下载的音乐或视频。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>点击“下载”并选择画质。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑问？ 前往 &lt;span style=&quot;text-decoration: underline;&quot;&gt;帮助中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>搜索或粘贴网址</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;粘贴网址&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;账户&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;帮助&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;菜单&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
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
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>文件夹不可写入</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>不是完整的音频文件</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>不是完整的视频文件</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL 格式错误</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>未内置</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>无法解析代理</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>无法解析主机</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>服务器响应异常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>远程访问被拒绝</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受失败</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 响应异常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受超时</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 响应异常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 格式异常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>无法获取 FTP 主机</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 问题</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>无法设置 FTP 传输类型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>无法获取 FTP 文件</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>已废弃20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 命令错误</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 返回错误</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>已废弃24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>已废弃29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失败</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>无法使用 FTP REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>已废弃32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>范围错误</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 错误</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 连接错误</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>无法续传下载</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>无法绑定 LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜索失败</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>已废弃40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>未找到函数</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>被回调中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函数参数错误</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>已废弃44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>接口失败</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>已废弃46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 选项语法错误</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>已废弃50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>已废弃51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>未收到任何数据</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>未找到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>设置 SSL 引擎失败</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>发送错误</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收错误</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>已废弃57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 证书问题</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密算法错误</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>对端验证失败</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>内容编码错误</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL 无效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>超出文件大小限制</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>使用 SSL 失败</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>发送数据回退失败</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失败</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP：未找到</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP：无权限</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>远程磁盘已满</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP：非法操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP：未知 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>远程文件已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP：用户不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要转换</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>CA 证书文件无效</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>未找到远程文件</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 错误</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 关闭失败</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>套接字未就绪</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>CRL 文件无效</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 颁发者错误</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失败</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 错误</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 会话错误</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 文件列表无效</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>分块处理失败</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>无可用连接</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>固定的 SSL 公钥不匹配</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 证书状态无效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 流错误</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>递归 API 调用</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>认证错误</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 问题</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 连接错误</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 解析错误</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP：无效请求</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP：未授权</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP：禁止访问</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP：未找到文件</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP：资源不允许访问</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP：无法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP：需要代理身份验证</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP：已不可用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP：先决条件失败</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP：请求 URI 过长</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP：服务器内部错误</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP：服务器不支持该请求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP：网关错误</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP：无法获取服务</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>请求过多，请稍后再试</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>找不到页面</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>无法访问该网站</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>找不到该网站的地址</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>网站未及时响应</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>点击此处可选择多个要下载的项目。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>了解如何直接通过网页浏览器下载。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在此下载高解析度音频或高清视频。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>请检查您的
网络连接。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重试</translation>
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
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>更改邮箱地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>邮箱地址每月只能更改一次。
需要输入密码进行验证。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>当前邮箱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新邮箱</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>该邮箱未注册。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密码须为6-18个字符。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>邮箱已更改。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>未打开此登录页面：它不属于您搜索的网站。</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>无法写入此文件夹。请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>暂时无法访问此页面，请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>页面返回了错误 (HTTP %1)。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>无法显示此预览。</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短视频</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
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
        <translation>热门</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>话题标签</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>喜欢</translation>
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
        <translation>本周</translation>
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
        <translation>4 分钟以下</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分钟</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分钟以上</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>原始音频</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>错误代码(%1)：%2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp：未安装</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp：不可执行</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>无法读取媒体库。该文件已保留为 %1，并已新建媒体库。</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>媒体库文件已损坏。该文件已保留为 %1，仍可读取的下载已保留在媒体库中。</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>另一个程序正在使用媒体库的数据库。媒体库正在等待，数据库空闲后将保存您的更改。</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>无法保存媒体库的数据库：%1。媒体库会保留您的更改，文件可以再次写入后即会保存。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>文件或其所在文件夹为只读</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>磁盘拒绝写入</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>媒体库文件夹 %1 不存在。其所在的驱动器是否已连接？这些下载仍保留在媒体库中，文件夹恢复并重新启动程序后会再次显示。</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>无法从资料库读取下载文件夹。在您于设置中选择其他下载位置之前，下载内容将保存在 %1。</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>无法使用下载文件夹 %1。在您于设置中选择其他下载位置之前，下载内容将保存在 %2。</translation>
    </message>
</context>
</TS>

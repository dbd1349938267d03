<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corrigir tags MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Encontrar letras↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>O conversor não está em execução</translation>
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
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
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
        <translation>Entrar</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este é um vídeo privado.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Sem acesso a este conteúdo.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Esta lista não tem vídeos.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Para downloads do YouTube: alta intensidade pode melhorar a velocidade, mas pode causar um bloqueio temporário do IP</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Baixando(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Downloads máximos:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Seu local de download atual é</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Você pode alterá-lo nas Configurações.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tarefas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tarefas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tarefas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tarefas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tarefas</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos para mostrar este arquivo.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nenhum resultado para </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Deseja mesmo excluir este arquivo?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta música já está na sua playlist.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos para mostrar este arquivo.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Reproduzir tudo</translation>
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
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pesquise palavras-chave ou cole uma URL em &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Início&lt;/span&gt; para baixar arquivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se não encontrar o arquivo baixado, verifique em &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Baixados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Anterior&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Reproduzir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Próximo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Sem música</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repetir uma&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Áudio M4A não é compatível com %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir uma</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Este arquivo não pode ser reproduzido: %1</translation>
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
        <translation>Fila de reprodução</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 músicas na playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Esvaziar a lista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Esvaziar a lista</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Reproduzir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Excluir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 músicas na playlist</translation>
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
        <translation>Encerrar o download da transmissão ao vivo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Não lembrar novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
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
        <translation>Adicionar ao conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Adicionar ao compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Adicionar ao cortador</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Adicionar ao mesclador</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Clique para ver &gt;</translation>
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
        <translation>Para downloads do YouTube: baixar vídeos demais em pouco tempo pode causar um bloqueio temporário do seu IP pelo YouTube. Recomendamos limitar o total de downloads (por ex., menos de 500 por dia) e reduzir o número máximo de downloads simultâneos (por ex., 3 ou menos).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorize para desbloquear downloads de vídeos com restrição de idade,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Assistir mais tarde, vídeos curtidos e outros conteúdos privados.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Depois de entrar, pesquise novamente para acessar o conteúdo.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Sem acesso a este conteúdo</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Peça a quem enviou o conteúdo para conceder acesso a você</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>e depois você poderá baixá-lo.</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 a 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Mais de 20 minutos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorar baixados</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de salvamento</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Download em massa</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Baixar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Baixar conta</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vídeos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Curtidos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Todos os sites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Todas as abas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abrir um novo separador&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Clique aqui para transferir música e vídeo</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Botão de transferência rápida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Como transferir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nada para analisar. Reproduza primeiro um vídeo ou áudio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorize o TikTok para transferir favoritos, vídeos gostados e privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorize o YouTube para transferir vídeos com restrição de idade, Ver mais tarde, vídeos gostados e conteúdo privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>A página inicial não está disponível.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Digite o endereço de um site na caixa acima.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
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
        <translation>Áudio</translation>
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
        <translation>Vídeo</translation>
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
        <translation>Cole o URL para baixar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Cole um URL por linha. Pressione Enter para adicionar mais URLs.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Baixar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URL na área de transferência  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se a qualidade escolhida não estiver disponível, os arquivos serão salvos na qualidade mais próxima.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nenhum URL válido</translation>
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
        <translation>Este vídeo faz parte de uma playlist. Quer a playlist inteira ou só o clipe?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Baixar clipe</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alguns links são vídeos de uma playlist. Quer baixar a playlist inteira ou só os clipes?</translation>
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
        <translation>Clique para colar URLs</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tarefas</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local de salvamento</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB de cache limpos.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local de salvamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>limpar agora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Você está usando a versão mais recente %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Não foi possível verificar o instalador, por isso ele não foi iniciado.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Não foi possível iniciar o instalador.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma nova versão está disponível. Deseja atualizar agora?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notas da versão:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>A nova versão %1 está disponível. Deseja atualizar agora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Procurando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tente novamente ou baixe a atualização manualmente em nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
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
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização obrigatória</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Você está usando uma versão desatualizada. Atualize agora para continuar. Leva apenas alguns instantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notas da versão:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Você tem a versão mais recente 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está usando a versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As atualizações disponíveis serão baixadas e instaladas automaticamente, ou você pode baixá-las manualmente em nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As atualizações disponíveis serão baixadas e instaladas automaticamente, ou você pode baixá-las manualmente em nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>verificar atualizações</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Verificando atualizações ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download com um clique</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alguns vídeos podem não ter a qualidade escolhida. Nesse caso, serão baixados na qualidade mais próxima.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Escolha um idioma de legenda para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Escolha um idioma de áudio para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máximo de downloads</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Para downloads do YouTube: alta intensidade pode melhorar a velocidade, mas pode causar um bloqueio temporário do IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorar duplicatas em playlists e resultados de pesquisa</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Ignorar arquivos já baixados em downloads em lote</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Retomar downloads interrompidos ao iniciar o aplicativo</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Baixar letra</translation>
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
        <translation>Salvar letras como arquivos locais</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salvar letras nas tags ID3 (formato USLT)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Local de download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Economize espaço em disco sem excluir os arquivos baixados.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB de cache, limpar agora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Executar o programa na inicialização</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sites adultos no programa</translation>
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
        <translation>Ao fechar o painel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostrar notificação quando o download terminar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar para a bandeja do sistema ao fechar o aplicativo</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Exibir todo o conteúdo adulto</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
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
        <translation>Tentar novamente</translation>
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
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>A pesquisa falhou. Tente novamente mais tarde.</translation>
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
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal não tem vídeos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuário não publicou nenhum vídeo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Os vídeos curtidos deste usuário são privados ou estão vazios.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Os favoritos deste usuário estão vazios.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>A pesquisa falhou. Tente novamente mais tarde.</translation>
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
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alguns vídeos não puderam ser carregados.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostrar tudo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Não há mais resultados</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Os arquivos já foram baixados.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecione para baixar.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e desbloquear</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>favoritos, curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Baixar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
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
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de salvamento</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>O vídeo tem várias versões de idioma (faixas de áudio). Escolha a sua preferida.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Legendas/letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Entre na sua conta do YouTube e tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de salvamento</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto adicionada à pasta local: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Verifique sua conexão de rede</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Falha no download, tente novamente</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Lista do histórico de pesquisa</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Histórico de pesquisa</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Pesquise qualquer conteúdo que deseja baixar.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;%1&quot; para baixar.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Pesquise por palavras-chave ou cole o URL aqui</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver tudo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver o guia rápido</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Como baixar</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Digite músicas, artistas, álbuns ou letras. Depois, clique no botão Pesquisar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Dica 1. Clique em &quot;MP3&quot; ou &quot;MP4&quot; para baixar diretamente conforme suas configurações.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Dica 2. Clique em &quot;Baixar&quot; para escolher formato e qualidade e baixar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Como baixar de sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Como baixar de sites compatíveis?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Acesse o site de seu interesse.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Reproduza o vídeo ou áudio que deseja baixar.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Clique no botão de download e escolha formato e qualidade.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, entendi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Clique em &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; para baixar com um clique. Seu formato e qualidade atuais são %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe seu e-mail de contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Digite seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Apagar marca d&apos;água</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local do arquivo</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Acesse o site que lhe interessa.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduza a música ou o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Clique em Baixar e escolha a qualidade.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Pesquisar ou colar URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Colar URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Conta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ajuda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISCO CHEIO</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>PASTA SEM PERMISSÃO DE GRAVAÇÃO</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>NÃO É UM ARQUIVO DE ÁUDIO COMPLETO</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>NÃO É UM ARQUIVO DE VÍDEO COMPLETO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NÃO SUPORTADO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FALHA NA INICIALIZAÇÃO</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NÃO INCLUÍDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NÃO FOI POSSÍVEL CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPOSTA ESTRANHA DO SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACESSO REMOTO NEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FALHA AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPOSTA PASS DO FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TEMPO ESGOTADO AO ACEITAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPOSTA PASV DO FTP ESTRANHA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO 227 DO FTP ESTRANHO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NÃO É POSSÍVEL OBTER O HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA DE HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NÃO FOI POSSÍVEL DEFINIR O TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARQUIVO INCOMPLETO</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NÃO FOI POSSÍVEL OBTER O ARQUIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRO DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>O HTTP RETORNOU UM ERRO</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRO DE GRAVAÇÃO</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>FALHA NO UPLOAD</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRO DE LEITURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMÓRIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TEMPO ESGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FALHA NO PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NÃO FOI POSSÍVEL USAR REST DO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRO DE INTERVALO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRO DE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NÃO É POSSÍVEL RETOMAR O DOWNLOAD</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NÃO FOI POSSÍVEL LER O ARQUIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NÃO É POSSÍVEL VINCULAR AO LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>FALHA NA PESQUISA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNÇÃO NÃO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>CANCELADO POR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNÇÃO INVÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>FALHA NA INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>REDIRECIONAMENTOS DEMAIS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPÇÃO DESCONHECIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXE DE OPÇÃO TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETO50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETO51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NADA RECEBIDO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MECANISMO SSL NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>FALHA AO DEFINIR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRO DE ENVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRO DE RECEBIMENTO</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA NO CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRO DE CIFRA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>FALHA NA VERIFICAÇÃO DO PAR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICAÇÃO DE CONTEÚDO INVÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL DE LDAP INVÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMANHO DE ARQUIVO EXCEDIDO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>FALHA AO USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>FALHA AO REBOBINAR O ENVIO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>FALHA AO INICIAR O MECANISMO SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN NEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: SEM PERMISSÃO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO CHEIO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAÇÃO ILEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DESCONHECIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>O ARQUIVO REMOTO JÁ EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: USUÁRIO INEXISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>FALHA NA CONVERSÃO</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSÃO NECESSÁRIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARQUIVO DE CERTIFICADO CA INVÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARQUIVO REMOTO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRO DE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>FALHA AO ENCERRAR O SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOQUETE NÃO ESTÁ PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ARQUIVO CRL INVÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRO DO EMISSOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FALHA NO PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRO DE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRO DE SESSÃO RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARQUIVOS FTP INVÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FALHA NO BLOCO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NENHUMA CONEXÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>A CHAVE PÚBLICA SSL FIXADA NÃO CORRESPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUS DE CERTIFICADO SSL INVÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRO DE FLUXO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHAMADA RECURSIVA DE API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRO DE AUTENTICAÇÃO</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA DE HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRO AO ABRIR O ARQUIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRO INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRO DE DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRO AO ANALISAR A URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITAÇÃO INVÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NÃO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACESSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO NÃO PERMITIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NÃO ACEITÁVEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAÇÃO DE PROXY NECESSÁRIA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NÃO ESTÁ MAIS DISPONÍVEL</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FALHA NA PRÉ-CONDIÇÃO</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DA SOLICITAÇÃO MUITO LONGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRO INTERNO DO SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: O SERVIDOR NÃO SUPORTA A SOLICITAÇÃO</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRO DE GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIÇO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>DEMASIADOS PEDIDOS, TENTE MAIS TARDE</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PÁGINA NÃO ENCONTRADA</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>NÃO FOI POSSÍVEL ACESSAR O SITE</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>ENDEREÇO DO SITE NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>O SITE NÃO RESPONDEU A TEMPO</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Clique aqui para selecionar vários itens para baixar.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Saiba como baixar diretamente com o navegador.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Baixe aqui áudio de alta resolução ou vídeo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Verifique sua conexão
de rede.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Tentar novamente</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Alterar endereço de e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Você só pode alterar seu e-mail uma vez por
mês. A senha é necessária para a verificação.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail atual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>O e-mail não está cadastrado.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Seu e-mail foi alterado.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Esta página de início de sessão não foi aberta: não pertence ao site em que pesquisou.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Não é possível escrever nesta pasta. Escolha outra.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Não é possível acessar esta página agora; verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>A página respondeu com um erro (HTTP %1). Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Esta pré-visualização não pode ser exibida.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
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
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Principais</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Curtidos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Legendas/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>De 4 a 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Mais de 20 minutos</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Código de erro(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: não instalado</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: não executável</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>Não foi possível ler a biblioteca. O arquivo foi mantido como %1 e uma nova biblioteca foi criada.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>O arquivo da biblioteca estava danificado. Ele foi guardado como %1, e os downloads que ainda podiam ser lidos foram mantidos na biblioteca.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Outro programa está usando o banco de dados da biblioteca. A biblioteca aguarda, e suas alterações serão salvas assim que ele estiver livre.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>Não é possível salvar o banco de dados da biblioteca: %1. A biblioteca mantém suas alterações, e elas serão salvas assim que o arquivo puder ser gravado novamente.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>o arquivo ou a pasta dele é somente leitura</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>o disco se recusa a gravá-lo</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>A pasta da biblioteca %1 não está disponível. A unidade está conectada? Os downloads continuam na biblioteca e voltam a aparecer quando a pasta voltar e o programa for reiniciado.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Não foi possível ler a pasta de downloads da biblioteca. Os downloads são salvos em %1 até que você escolha outro Local de download nas Configurações.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>A pasta de downloads %1 não pode ser usada. Os downloads são salvos em %2 até que você escolha outro Local de download nas Configurações.</translation>
    </message>
</context>
</TS>

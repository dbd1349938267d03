<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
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
        <translation>Imagen</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corregir etiquetas MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Buscar letras↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>El convertidor no está en ejecución</translation>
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
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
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
        <translation>Iniciar sesión</translation>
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
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>La descarga requiere iniciar sesión en el sitio de origen.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este es un vídeo privado.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Sin acceso a este contenido.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Esta lista no tiene vídeos.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Uniendo vídeo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Para descargas de YouTube: una intensidad alta puede mejorar la velocidad, pero puede provocar un bloqueo temporal de la IP</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Descargando(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Descargas máximas:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Uniendo vídeo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Cambiado correctamente.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Su ubicación de descarga actual es</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Puede cambiarla en Ajustes.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tareas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tareas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tareas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tareas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tareas</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>No se pudo abrir ningún administrador de archivos para mostrar este archivo.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>No encontramos coincidencias para </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>¿Seguro que quiere eliminar este archivo?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta canción ya está en su lista.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>No se pudo abrir ningún administrador de archivos para mostrar este archivo.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Reproducir todo</translation>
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
        <translation>Aún no hay archivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Busque palabras clave o pegue una URL desde &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Inicio&lt;/span&gt; para descargar archivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si no encuentra el archivo descargado, consulte &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Descargados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Reproducir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Siguiente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Sin música</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repetir una&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Volumen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Lista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>El audio M4A no es compatible con %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir lista</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir una</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>This file cannot be played: %1</source>
        <translation>Este archivo no se puede reproducir: %1</translation>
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
        <translation>Cola de reproducción</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Cerrar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 canciones en la lista</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Vaciar la lista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vaciar la lista</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Reproducir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Eliminar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 canciones en la lista</translation>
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
        <translation>¿Finalizar la descarga de la transmisión en directo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>No volver a recordar.</translation>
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
        <translation>Añadir al convertidor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Añadir al compresor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Añadir al recortador</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Añadir al unificador</translation>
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
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Descarga de archivo completada.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Haga clic para ver &gt;</translation>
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
        <translation>Para descargas de YouTube: descargar demasiados vídeos en poco tiempo puede provocar un bloqueo temporal de su IP por parte de YouTube. Le recomendamos limitar el total de descargas (p. ej., menos de 500 al día) y reducir el número máximo de descargas simultáneas (p. ej., 3 o menos).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este contenido es privado o no está disponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorízate para desbloquear descargas de vídeos con restricción de edad,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Ver más tarde, vídeos que te gustan y otro contenido privado.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Después de iniciar sesión, vuelve a buscar para acceder al contenido.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Sin acceso a este contenido</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Pide al autor que te conceda acceso</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>y luego podrás descargarlo.</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Más de 20 minutos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Omitir descargados</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta de guardado</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Descarga masiva</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Descargar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Descargar cuenta</translation>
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
        <translation>En directo</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Me gusta</translation>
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
        <translation>Todos los sitios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Todas las pestañas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abrir una pestaña nueva&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Haz clic aquí para descargar música y vídeos</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Botón de descarga rápida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Cómo descargar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>No hay nada que analizar. Reproduce primero un vídeo o un audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoriza TikTok para descargar favoritos, vídeos que te gustan y vídeos privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoriza YouTube para descargar vídeos con restricción de edad, Ver más tarde, vídeos que te gustan y contenido privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>La página de inicio no está disponible.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Escriba arriba la dirección de un sitio.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Error al analizar</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizaciones</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>No se pudo añadir.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta de destino</translation>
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
        <translation>Pega la URL para descargar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Pega una URL por línea. Pulsa Intro para añadir más URL.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Descargar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URL en el portapapeles  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizar URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la calidad elegida no está disponible, se guardará la más parecida que exista.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>No hay ninguna URL válida</translation>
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
        <translation>Este vídeo forma parte de una lista. ¿Quieres la lista completa o solo el clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Descargar clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Algunos enlaces son vídeos de una lista. ¿Quieres descargar la lista completa o solo los clips?</translation>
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
        <translation>Haz clic para pegar URL</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tareas</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Se liberaron %1 MB de caché.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>borrar ahora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de caché</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <translation>Tienes la última versión %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>No se pudo verificar el instalador, así que no se ha iniciado.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>No se pudo iniciar el instalador.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hay una nueva versión disponible. ¿Desea actualizar ahora?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notas de la versión:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Hay una nueva versión %1 disponible. ¿Desea actualizar ahora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inténtalo de nuevo o descarga la actualización manualmente desde nuestro sitio web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haz clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Está usando una versión obsoleta. Actualice ahora para continuar. Solo tardará unos instantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notas de la versión:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Al salir se cerrará %1 y se detendrá la actualización. 
¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Tiene la versión más reciente 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Tienes la última versión %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las actualizaciones disponibles se descargarán e instalarán automáticamente, o puedes descargarlas manualmente desde nuestro sitio web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haz clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Ejecutar en segundo plano</translation>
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
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las actualizaciones disponibles se descargarán e instalarán automáticamente, o puedes descargarlas manualmente desde nuestro sitio web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haz clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Al salir se cerrará %1 y se detendrá la actualización. 
¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Buscando actualizaciones ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Descarga con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Es posible que algunos vídeos no tengan la calidad elegida. En ese caso, se descargarán en la calidad más cercana.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Elija un idioma de subtítulos para descargar (si está disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Elija un idioma de audio para descargar (si está disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máximo de descargas</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Para descargas de YouTube: una intensidad alta puede mejorar la velocidad, pero puede provocar un bloqueo temporal de la IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Omitir duplicados en listas y resultados de búsqueda</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Omitir archivos ya descargados en descargas masivas</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reanudar las descargas interrumpidas al iniciar la aplicación</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Descargar letra</translation>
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
        <translation>Guardar letras como archivos locales</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Guardar letras en etiquetas ID3 (formato USLT)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Ubicación de descarga</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libere espacio en disco sin eliminar los archivos descargados.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB de caché, borrar ahora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Ejecutar el programa al iniciar</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sitios web para adultos en el programa</translation>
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
        <translation>Al cerrar el panel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostrar una notificación al terminar la descarga</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar a la bandeja del sistema al cerrar la aplicación</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostrar todo el contenido para adultos</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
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
        <translation>Reintentar</translation>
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
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La búsqueda ha fallado. Inténtelo de nuevo más tarde.</translation>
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
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal no tiene videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuario no ha publicado ningún video.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Los videos que le gustan a este usuario son privados o no hay ninguno.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Los favoritos de este usuario están vacíos.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La búsqueda ha fallado. Inténtelo de nuevo más tarde.</translation>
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
        <translation>Descarga por lotes</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Algunos videos no se pudieron cargar.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostrar todo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>No hay más resultados</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Los archivos ya están descargados.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecciona para descargar.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoriza TikTok para activar la búsqueda en la app y desbloquear</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>los favoritos, los videos que te gustan y los privados.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Descargar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vistas</translation>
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
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>No se pudo añadir.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta de guardado</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>El video tiene varias versiones de idioma (pistas de audio). Elige la que prefieras.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Subtítulos/letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Error al analizar</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Inicia sesión en tu cuenta de YouTube e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambiar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta de guardado</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto añadida a la carpeta local: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Comprueba tu conexión de red</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>La descarga falló, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>No se pudo añadir.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Cambiar </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Lista del historial de búsqueda</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historial de búsqueda</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Busca cualquier contenido que quieras descargar.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copia un enlace de música o video y haz clic en &quot;%1&quot; para descargarlo.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>¿Cómo descargar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Busca por palabras clave o pega la URL aquí</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sitios populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver todo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver la guía de inicio rápido</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>Sitio</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Cómo descargar</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>¿Cómo descargar?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Escribe canciones, artistas, álbumes o letras. Luego haz clic en el botón Buscar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Consejo 1. Haz clic en &quot;MP3&quot; o &quot;MP4&quot; para descargar directamente según tus ajustes.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Consejo 2. Haz clic en &quot;Descargar&quot; para elegir formato y calidad, y descargar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¿Tienes dudas? Ve al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro de ayuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Cómo descargar desde sitios</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>¿Cómo descargar desde sitios compatibles?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Ve al sitio que te interesa.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Reproduce el vídeo o audio que quieres descargar.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Haz clic en el botón de descarga y elige formato y calidad.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>De acuerdo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Haz clic en &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; para descargar con un solo clic. Tu formato y calidad actuales son %1 y %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmanos del problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe el problema con detalle (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escribe tu pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deja tu correo electrónico de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduce tu correo (obligatorio)</translation>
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
        <translation>El correo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Borrar marca de agua</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambiar ubicación del archivo</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ve al sitio web que te interese.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduce la música o el vídeo que quieres descargar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Haz clic en Descargar y elige la calidad.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¿Tienes preguntas? Ir al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro de ayuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Buscar o pegar URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pegar URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Cuenta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ayuda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menú&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Cerrar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISCO LLENO</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>CARPETA SIN PERMISO DE ESCRITURA</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>NO ES UN ARCHIVO DE AUDIO COMPLETO</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>NO ES UN ARCHIVO DE VÍDEO COMPLETO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NO COMPATIBLE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ERROR DE INICIALIZACIÓN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL CON FORMATO INCORRECTO</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NO INCLUIDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NO SE PUDO RESOLVER EL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NO SE PUDO RESOLVER EL HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NO SE PUDO CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPUESTA EXTRAÑA DEL SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESO REMOTO DENEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ERROR AL ACEPTAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPUESTA PASS DE FTP EXTRAÑA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIEMPO DE ESPERA AGOTADO AL ACEPTAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPUESTA PASV DE FTP EXTRAÑA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO 227 DE FTP EXTRAÑO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NO SE PUEDE OBTENER EL HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA DE HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NO SE PUDO ESTABLECER EL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARCHIVO INCOMPLETO</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NO SE PUDO OBTENER EL ARCHIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERROR DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP DEVOLVIÓ UN ERROR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERROR DE ESCRITURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ERROR AL SUBIR</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERROR DE LECTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIEMPO DE ESPERA AGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ERROR DE PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NO SE PUDO USAR REST DE FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERROR DE RANGO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERROR DE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NO SE PUEDE REANUDAR LA DESCARGA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NO SE PUDO LEER EL ARCHIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NO SE PUEDE VINCULAR CON LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ERROR EN LA BÚSQUEDA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCIÓN NO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>CANCELADO POR DEVOLUCIÓN DE LLAMADA</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNCIÓN NO VÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ERROR DE INTERFAZ</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>DEMASIADAS REDIRECCIONES</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPCIÓN DESCONOCIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXIS DE OPCIÓN TELNET</translation>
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
        <translation>NO SE RECIBIÓ NADA</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTOR SSL NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>ERROR AL ESTABLECER EL MOTOR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERROR DE ENVÍO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERROR DE RECEPCIÓN</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA DE CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERROR DE CIFRADO SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ERROR AL VERIFICAR EL EQUIPO REMOTO</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICACIÓN DE CONTENIDO NO VÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL DE LDAP NO VÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMAÑO DE ARCHIVO EXCEDIDO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ERROR AL USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ERROR AL REBOBINAR EL ENVÍO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ERROR AL INICIAR EL MOTOR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INICIO DE SESIÓN DENEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: SIN PERMISO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO LLENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERACIÓN NO PERMITIDA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DESCONOCIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EL ARCHIVO REMOTO YA EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: EL USUARIO NO EXISTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ERROR DE CONVERSIÓN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIÓN NECESARIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARCHIVO DE CERTIFICADO CA NO VÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARCHIVO REMOTO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERROR DE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ERROR AL CERRAR SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>EL SOCKET NO ESTÁ LISTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ARCHIVO CRL NO VÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERROR DEL EMISOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ERROR DE PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERROR DE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERROR DE SESIÓN RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARCHIVOS FTP NO VÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ERROR EN EL BLOQUE</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NO HAY CONEXIÓN DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLAVE PÚBLICA SSL FIJADA NO COINCIDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ESTADO DE CERTIFICADO SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERROR DE FLUJO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>LLAMADA RECURSIVA A LA API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERROR DE AUTENTICACIÓN</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA DE HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERROR AL ABRIR EL ARCHIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERROR INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERROR DE DESCARGA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERROR AL ANALIZAR LA URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITUD NO VÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACCESO PROHIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARCHIVO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO NO PERMITIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NO ACEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: SE REQUIERE AUTENTICACIÓN DEL PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: YA NO DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: ERROR DE CONDICIÓN PREVIA</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DE SOLICITUD DEMASIADO LARGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERROR INTERNO DEL SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: EL SERVIDOR NO ADMITE LA SOLICITUD</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERROR DE PUERTA DE ENLACE</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVICIO NO DISPONIBLE</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>DEMASIADAS SOLICITUDES, INTÉNTELO MÁS TARDE</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PÁGINA NO ENCONTRADA</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>NO SE PUDO ACCEDER AL SITIO</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>NO SE ENCONTRÓ LA DIRECCIÓN DEL SITIO</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>EL SITIO NO RESPONDIÓ A TIEMPO</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Haga clic aquí para seleccionar varios elementos que desee descargar.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Aprenda a descargar directamente con el navegador web.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Descargue aquí audio de alta resolución o vídeo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Compruebe su conexión
de red.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Reintentar</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Cambiar correo electrónico</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Solo puede cambiar su correo electrónico una vez al
mes. Se requiere la contraseña para verificarlo.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Correo electrónico actual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuevo correo electrónico</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>El correo electrónico no está registrado.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La contraseña debe tener 6-18 caracteres.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Su correo electrónico se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Esta página de inicio de sesión no se abrió: no pertenece al sitio en el que buscó.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>No se puede escribir en esta carpeta. Elija otra.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>No se puede acceder a esta página en este momento; comprueba tu conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>La página respondió con un error (HTTP %1). Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Esta vista previa no se puede mostrar.</translation>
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
        <translation>Lista</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Destacados</translation>
    </message>
    <message>
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Me gusta</translation>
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
        <translation>Subtítulos/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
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
        <translation>Más de 20 minutos</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio original</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Código de error(%1): %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp: no instalado</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp: no ejecutable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>No se pudo leer la biblioteca. El archivo se conservó como %1 y se creó una biblioteca nueva.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>El archivo de la biblioteca estaba dañado. Se ha guardado como %1, y las descargas que aún se podían leer se han conservado en la biblioteca.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Otro programa está usando la base de datos de la biblioteca. La biblioteca espera a que quede libre, y sus cambios se guardarán en cuanto lo esté.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>No se puede guardar la base de datos de la biblioteca: %1. La biblioteca conserva sus cambios y se guardarán en cuanto se pueda volver a escribir en el archivo.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>el archivo o su carpeta son de solo lectura</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>el disco se niega a escribirlo</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>La carpeta de la biblioteca %1 no está disponible. ¿Está conectada su unidad? Sus descargas se mantienen en la biblioteca y volverán a mostrarse cuando la carpeta vuelva y se reinicie el programa.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>No se pudo leer de la biblioteca la carpeta de descargas. Las descargas se guardan en %1 hasta que elija otra Ubicación de descarga en los Ajustes.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>No se puede usar la carpeta de descargas %1. Las descargas se guardan en %2 hasta que elija otra Ubicación de descarga en los Ajustes.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corriger les tags MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trouver les paroles↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The converter is not running</source>
        <translation>Le convertisseur n&apos;est pas lancé</translation>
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
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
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
        <translation>Connexion</translation>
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
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminer le téléchargement</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Ceci est une vidéo privée.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Pas d&apos;accès à ce contenu.</translation>
    </message>
    <message>
        <source>This list has no videos.</source>
        <translation>Cette liste ne contient aucune vidéo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Changer l&apos;emplacement</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pour YouTube : une intensité élevée peut accélérer le téléchargement mais entraîner un blocage temporaire de l&apos;IP</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Téléchargements(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Téléchargements max. :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Votre emplacement de téléchargement actuel est</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Vous pouvez le modifier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Aucun gestionnaire de fichiers n'a pu être ouvert pour afficher ce fichier.</translation>
    </message>
</context>
<context>
    <name>ImageWd</name>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Aucun résultat pour </translation>
    </message>
    <message>
        <source>Do you really want to delete this file?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ce titre est déjà dans votre playlist.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>Aucun gestionnaire de fichiers n'a pu être ouvert pour afficher ce fichier.</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Tout lire</translation>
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
        <translation>Aucun fichier pour l&apos;instant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherchez des mots-clés ou collez une URL depuis &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Accueil&lt;/span&gt; pour télécharger des fichiers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si vous ne trouvez pas le fichier téléchargé, consultez &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Téléchargés&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Précédent&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Lire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Suivant&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Répéter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A n&apos;est pas pris en charge par %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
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
        <translation>Ce fichier ne peut pas être lu : %1</translation>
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
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 titre dans la playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Vider la liste&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vider la liste</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Lire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Supprimer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 titres dans la playlist</translation>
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
        <translation>Terminer le téléchargement du direct ?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Ne plus me le rappeler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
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
        <translation>Ajouter au convertisseur</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Ajouter au compresseur</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Ajouter au découpeur</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Ajouter à la fusion</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Cliquez pour voir &gt;</translation>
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
        <translation>Pour les téléchargements YouTube : télécharger trop de vidéos en peu de temps peut entraîner un blocage temporaire de votre IP par YouTube. Nous vous conseillons de limiter le total de vos téléchargements (par ex. moins de 500 par jour) et de réduire le nombre maximal de téléchargements simultanés (par ex. 3 ou moins).</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Veuillez vous autoriser pour débloquer le téléchargement des vidéos soumises à une limite d’âge,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>de « À regarder plus tard », des vidéos « J’aime » et d’autres contenus privés.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Après la connexion, relancez la recherche pour accéder au contenu.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Aucun accès à ce contenu</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Demandez à la personne qui a publié le contenu de vous accorder l’accès,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>vous pourrez ensuite le télécharger.</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Moins de 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 à 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Plus de 20 minutes</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorer les éléments téléchargés</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Télécharger la chaîne</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Télécharger le compte</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vidéos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>J'aime</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>All Sites</source>
        <translation>Tous les sites</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Tous les onglets</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ouvrir un nouvel onglet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Cliquez ici pour télécharger musique et vidéos</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Bouton de téléchargement rapide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Comment télécharger&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Rien à analyser. Lisez d&apos;abord une vidéo ou un fichier audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisez TikTok pour télécharger vos favoris, vidéos aimées et vidéos privées.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisez YouTube pour télécharger les vidéos soumises à une limite d&apos;âge, À regarder plus tard, les vidéos aimées et le contenu privé.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>The start page is not available.</source>
        <translation>La page d&apos;accueil n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Type the address of a site in the box above.</source>
        <translation>Saisissez l&apos;adresse d&apos;un site dans le champ ci-dessus.</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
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
        <translation>Vidéo</translation>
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
        <translation>Collez l&apos;URL à télécharger</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Collez une URL par ligne. Appuyez sur Entrée pour en ajouter d&apos;autres.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Télécharger en</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Détecter les URL du presse-papiers  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la qualité choisie n&apos;est pas disponible, la qualité la plus proche sera enregistrée.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Aucune URL valide</translation>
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
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous toute la playlist ou seulement le clip ?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Télécharger le clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Certains liens sont des vidéos d&apos;une playlist. Voulez-vous télécharger toute la playlist ou seulement les clips ?</translation>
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
        <translation>Cliquez pour coller des URL</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tâches</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 Mo de cache effacés.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>effacer maintenant&gt;</translation>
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
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>Le programme d&apos;installation n&apos;a pas pu être vérifié ; il n&apos;a donc pas été lancé.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>Le programme d&apos;installation n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>&lt;p&gt;A new version is available. Would you like to update now?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une nouvelle version est disponible. Voulez-vous mettre à jour maintenant ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notes de version :&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Une nouvelle version %1 est disponible. Voulez-vous mettre à jour maintenant ?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Veuillez réessayer, ou téléchargez la mise à jour manuellement depuis notre site web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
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
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>&lt;p&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous utilisez une version obsolète. Veuillez mettre à jour maintenant pour continuer. Cela ne prend que quelques instants.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Release Notes:&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Notes de version :&lt;br/&gt;1. &lt;br/&gt;2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 10.0.1</source>
        <translation>Vous avez la dernière version 10.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les mises à jour disponibles seront téléchargées et installées automatiquement, ou vous pouvez les télécharger manuellement depuis notre site web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>&lt;p&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les mises à jour disponibles seront téléchargées et installées automatiquement, ou vous pouvez les télécharger manuellement depuis notre site web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Certaines vidéos n&apos;existent pas dans la qualité choisie. Elles seront alors téléchargées dans la qualité la plus proche.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Choisissez une langue de sous-titres à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Choisissez une langue audio à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Téléchargements simultanés max.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pour les téléchargements YouTube : une forte intensité peut améliorer la vitesse, mais peut entraîner un blocage temporaire de l’IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorer les doublons dans les playlists et les résultats de recherche</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Ignorer les fichiers déjà téléchargés</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reprendre les téléchargements interrompus au démarrage</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Télécharger les paroles</translation>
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
        <translation>Enregistrer les paroles en fichiers locaux</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Enregistrer les paroles dans les balises ID3 (format USLT)</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libérez de l’espace disque sans supprimer les fichiers téléchargés.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 Mo de cache, effacer maintenant&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Lancer le programme au démarrage</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Masquer les sites pour adultes dans le programme</translation>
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
        <translation>À la fermeture du panneau</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Afficher une notification à la fin du téléchargement</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Afficher tout le contenu pour adultes</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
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
        <translation>Réessayer</translation>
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
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La recherche a échoué. Veuillez réessayer plus tard.</translation>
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
        <translation>Aucun résultat trouvé</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Cette chaîne n&apos;a aucune vidéo.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Cet utilisateur n&apos;a publié aucune vidéo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Les vidéos aimées de cet utilisateur sont privées ou vides.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Les favoris de cet utilisateur sont vides.</translation>
    </message>
    <message>
        <source>The search failed. Please try again later.</source>
        <translation>La recherche a échoué. Veuillez réessayer plus tard.</translation>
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
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement par lots</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Certaines vidéos n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Tout afficher &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Plus de résultats</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Les fichiers sont déjà téléchargés.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Sélectionnez pour télécharger.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisez TikTok pour activer la recherche dans l&apos;application et débloquer</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>les favoris, les vidéos aimées et les vidéos privées.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Télécharger le hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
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
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>La vidéo existe en plusieurs langues (pistes audio). Choisissez simplement celle que vous préférez.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sous-titres/paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Connectez-vous à votre compte YouTube et réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Changer le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo ajoutée au dossier local : </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Veuillez vérifier votre connexion réseau</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Échec du téléchargement, veuillez réessayer</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Liste de l&apos;historique de recherche</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historique de recherche</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Recherchez tout contenu que vous souhaitez télécharger.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copiez un lien de musique ou de vidéo, puis cliquez sur « %1 » pour le télécharger.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Recherchez par mots-clés ou collez l&apos;URL ici</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populaires</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tout afficher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Voir le guide de démarrage rapide</translation>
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
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Comment télécharger</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Saisissez des titres, artistes, albums ou paroles, puis cliquez sur le bouton Rechercher.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur « MP3 » ou « MP4 » pour télécharger directement selon vos paramètres.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Astuce 2. Cliquez sur « Télécharger » pour choisir le format et la qualité, puis télécharger.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Comment télécharger depuis les sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Comment télécharger depuis les sites pris en charge ?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Accédez au site qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Lisez la vidéo ou l&apos;audio à télécharger.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Cliquez sur le bouton de téléchargement, puis choisissez le format et la qualité.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>D&apos;accord.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Cliquez sur &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; pour télécharger en un clic. Votre format et votre qualité actuels sont %1 et %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Écrivez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Indiquez votre adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Effacer le filigrane</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Allez sur le site web qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Lisez la musique ou la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Cliquez sur Télécharger et choisissez la qualité.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Allez au &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Rechercher ou coller une URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Coller l&apos;URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Compte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Aide&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Réduire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Agrandir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>DISK FULL</source>
        <translation>DISQUE PLEIN</translation>
    </message>
    <message>
        <source>FOLDER NOT WRITABLE</source>
        <translation>DOSSIER NON ACCESSIBLE EN ÉCRITURE</translation>
    </message>
    <message>
        <source>NOT A COMPLETE AUDIO FILE</source>
        <translation>CE N&apos;EST PAS UN FICHIER AUDIO COMPLET</translation>
    </message>
    <message>
        <source>NOT A COMPLETE VIDEO FILE</source>
        <translation>CE N&apos;EST PAS UN FICHIER VIDÉO COMPLET</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLE NON PRIS EN CHARGE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ÉCHEC DE L&apos;INITIALISATION</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MAL FORMÉE</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INTÉGRÉ</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE LE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE L&apos;HÔTE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>CONNEXION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RÉPONSE INATTENDUE DU SERVEUR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCÈS DISTANT REFUSÉ</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ÉCHEC DE L&apos;ACCEPTATION FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RÉPONSE PASS FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>DÉLAI D&apos;ACCEPTATION FTP DÉPASSÉ</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RÉPONSE PASV FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMAT FTP 227 INATTENDU</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBLE D&apos;OBTENIR L&apos;HÔTE FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLÈME HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBLE DE DÉFINIR LE TYPE FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FICHIER INCOMPLET</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBLE DE RÉCUPÉRER LE FICHIER FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLÈTE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERREUR QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP A RENVOYÉ UNE ERREUR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERREUR D&apos;ÉCRITURE</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLÈTE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ÉCHEC DE L&apos;ENVOI</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MÉMOIRE INSUFFISANTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>DÉLAI D&apos;ATTENTE DÉPASSÉ</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLÈTE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ÉCHEC DE PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBLE D&apos;UTILISER REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLÈTE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERREUR DE PLAGE</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERREUR HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>REPRISE DU TÉLÉCHARGEMENT IMPOSSIBLE</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBLE DE LIRE LE FICHIER</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LIAISON LDAP IMPOSSIBLE</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ÉCHEC DE LA RECHERCHE LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLÈTE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FONCTION INTROUVABLE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPU PAR UN RAPPEL</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENT DE FONCTION INCORRECT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLÈTE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ÉCHEC DE L&apos;INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLÈTE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROP DE REDIRECTIONS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPTION INCONNUE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXE D&apos;OPTION TELNET INCORRECTE</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLÈTE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLÈTE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>AUCUNE DONNÉE REÇUE</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTEUR SSL INTROUVABLE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>ÉCHEC DE LA DÉFINITION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERREUR D&apos;ENVOI</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERREUR DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLÈTE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLÈME DE CERTIFICAT SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERREUR DE CHIFFREMENT SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÉCHEC DE LA VÉRIFICATION DU PAIR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ENCODAGE DU CONTENU INCORRECT</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAILLE DE FICHIER DÉPASSÉE</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ÉCHEC DE L&apos;UTILISATION DE SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ÉCHEC DU REMBOBINAGE DE L&apos;ENVOI</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ÉCHEC DE L&apos;INITIALISATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>CONNEXION REFUSÉE</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP : INTROUVABLE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP : AUTORISATION REFUSÉE</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISQUE DISTANT PLEIN</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP : OPÉRATION ILLÉGALE</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP : ID INCONNU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>LE FICHIER DISTANT EXISTE DÉJÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP : UTILISATEUR INCONNU</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ÉCHEC DE LA CONVERSION</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSION REQUISE</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FICHIER DE CERTIFICAT CA INCORRECT</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FICHIER DISTANT INTROUVABLE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERREUR SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ÉCHEC DE LA FERMETURE SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRÊT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FICHIER CRL INCORRECT</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERREUR D&apos;ÉMETTEUR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ÉCHEC DE PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERREUR CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERREUR DE SESSION RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTE DE FICHIERS FTP INCORRECTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ÉCHEC DU BLOC</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>AUCUNE CONNEXION DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLÉ PUBLIQUE SSL ÉPINGLÉE NE CORRESPOND PAS</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ÉTAT DE CERTIFICAT SSL NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERREUR DE FLUX HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>APPEL D&apos;API RÉCURSIF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERREUR D&apos;AUTHENTIFICATION</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLÈME HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERREUR D&apos;OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERREUR INTERNE</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERREUR DE TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERREUR D&apos;ANALYSE DE L&apos;URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP : REQUÊTE NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP : NON AUTORISÉ</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP : ACCÈS INTERDIT</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP : FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP : RESSOURCE NON AUTORISÉE</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP : NON ACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP : AUTHENTIFICATION PROXY REQUISE</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP : PLUS DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP : ÉCHEC DE LA CONDITION PRÉALABLE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP : URI DE REQUÊTE TROP LONG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP : ERREUR INTERNE DU SERVEUR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP : LE SERVEUR NE PREND PAS EN CHARGE LA REQUÊTE</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP : ERREUR DE PASSERELLE</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP : SERVICE INDISPONIBLE</translation>
    </message>
    <message>
        <source>TOO MANY REQUESTS, TRY AGAIN LATER</source>
        <translation>TROP DE REQUÊTES, RÉESSAYEZ PLUS TARD</translation>
    </message>
    <message>
        <source>PAGE NOT FOUND</source>
        <translation>PAGE INTROUVABLE</translation>
    </message>
    <message>
        <source>SITE COULD NOT BE REACHED</source>
        <translation>SITE INACCESSIBLE</translation>
    </message>
    <message>
        <source>SITE ADDRESS NOT FOUND</source>
        <translation>ADRESSE DU SITE INTROUVABLE</translation>
    </message>
    <message>
        <source>SITE DID NOT ANSWER IN TIME</source>
        <translation>LE SITE N&apos;A PAS RÉPONDU À TEMPS</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Cliquez ici pour sélectionner plusieurs éléments à télécharger.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Découvrez comment télécharger directement avec le navigateur web.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Téléchargez ici de l&apos;audio haute résolution ou de la vidéo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Vérifiez votre connexion
réseau.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Changer d&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Vous ne pouvez changer d&apos;adresse e-mail qu&apos;une fois par
mois. Le mot de passe est requis pour la vérification.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Adresse e-mail actuelle</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cet e-mail n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Votre adresse e-mail a été modifiée.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This sign-in page was not opened: it is not a page of the site you searched.</source>
        <translation>Cette page de connexion n'a pas été ouverte : elle n'appartient pas au site dans lequel vous avez cherché.</translation>
    </message>
</context>
<context>
    <name>FolderRefusal</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>Impossible d'écrire dans ce dossier. Veuillez en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Cette page est inaccessible pour le moment ; vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>La page a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>SearchViewServices</name>
    <message>
        <source>This preview cannot be shown.</source>
        <translation>Cet aperçu ne peut pas être affiché.</translation>
    </message>
</context>
<context>
    <name>SiteSources</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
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
        <translation>En direct</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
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
        <translation>J'aime</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>filterWd</name>
    <message>
        <source>Subtitles/CC</source>
        <translation>Sous-titres/CC</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Moins de 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 à 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Plus de 20 minutes</translation>
    </message>
</context>
<context>
    <name>LanguageTables</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio d'origine</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Code d'erreur(%1) : %2</translation>
    </message>
    <message>
        <source>yt-dlp: not installed</source>
        <translation>yt-dlp : non installé</translation>
    </message>
    <message>
        <source>yt-dlp: not executable</source>
        <translation>yt-dlp : non exécutable</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The library could not be read. The file was kept as %1 and a new library was started.</source>
        <translation>La bibliothèque n'a pas pu être lue. Le fichier a été conservé sous %1 et une nouvelle bibliothèque a été créée.</translation>
    </message>
    <message>
        <source>The library&apos;s file was damaged. It was kept as %1, and the downloads that could still be read were kept in the library.</source>
        <translation>Le fichier de la bibliothèque était endommagé. Il a été conservé sous %1, et les téléchargements encore lisibles ont été gardés dans la bibliothèque.</translation>
    </message>
    <message>
        <source>Another program is using the library's database. The library waits for it, and your changes are saved once it is free.</source>
        <translation>Un autre programme utilise la base de données de la bibliothèque. La bibliothèque attend qu'elle se libère ; vos modifications seront enregistrées dès qu'elle sera libre.</translation>
    </message>
    <message>
        <source>The library's database cannot be saved: %1. The library keeps your changes, and they are saved once the file can be written again.</source>
        <translation>La base de données de la bibliothèque ne peut pas être enregistrée : %1. La bibliothèque conserve vos modifications, et elles seront enregistrées dès que le fichier pourra de nouveau être écrit.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>le fichier ou son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>le disque refuse de l'écrire</translation>
    </message>
    <message>
        <source>The library's folder %1 is not there. Is its drive connected? Its downloads stay in the library and show again when the folder is back and the program is started again.</source>
        <translation>Le dossier de la bibliothèque %1 est introuvable. Son disque est-il branché ? Ses téléchargements restent dans la bibliothèque et réapparaîtront quand le dossier sera de retour et le programme redémarré.</translation>
    </message>
    <message>
        <source>The download folder could not be read from the library. Downloads are saved in %1 until you choose another Download Location in the settings.</source>
        <translation>Le dossier de téléchargement n&apos;a pas pu être lu dans la bibliothèque. Les téléchargements sont enregistrés dans %1 jusqu&apos;à ce que vous choisissiez un autre Emplacement de téléchargement dans les Paramètres.</translation>
    </message>
    <message>
        <source>The download folder %1 cannot be used. Downloads are saved in %2 until you choose another Download Location in the settings.</source>
        <translation>Le dossier de téléchargement %1 ne peut pas être utilisé. Les téléchargements sont enregistrés dans %2 jusqu&apos;à ce que vous choisissiez un autre Emplacement de téléchargement dans les Paramètres.</translation>
    </message>
</context>
</TS>

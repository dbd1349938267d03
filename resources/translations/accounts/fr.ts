<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Vous êtes connecté avec le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Changez-le pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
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
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Au moins 6 caractères</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters..</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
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
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help you reset your password.</source>
        <translation>Pas d'inquiétude. Nous vous enverrons un e-mail pour vous aider à réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Saisissez votre e-mail enregistré</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cet e-mail n'est pas enregistré.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l'e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception/spam pour réinitialiser le mot de passe.</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help
you reset your password.</source>
        <translation>Pas d'inquiétude. Nous vous enverrons un e-mail pour vous aider
à réinitialiser votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cet e-mail n'est pas enregistré.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Mot de passe oublié &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nouveau ici ? S'inscrire  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>S'inscrire</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cet e-mail n'est pas enregistré.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Inscription gratuite</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>En vous inscrivant, vous acceptez nos Conditions d'utilisation.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Vous avez déjà un compte ? Se connecter &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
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
        <translation>Téléchargez ici de l'audio haute résolution ou de la vidéo HD.</translation>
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
    <name>StoreNotice</name>
    <message>
        <source>Your sign-in cannot be remembered</source>
        <translation>Votre connexion ne peut pas être mémorisée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The account file %1 is read-only.</source>
        <translation>Le fichier de compte %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk that holds the account file %1 is full.</source>
        <translation>Le disque qui contient le fichier de compte %1 est plein.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in is damaged.</source>
        <translation>Le fichier de clé %1 qui protège votre mot de passe et votre connexion est endommagé.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in cannot be read or made.</source>
        <translation>Le fichier de clé %1 qui protège votre mot de passe et votre connexion ne peut être ni lu ni créé.</translation>
    </message>
    <message>
        <source>The account file %1 cannot be written.</source>
        <translation>Le fichier de compte %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>You stay signed in until the program is closed.</source>
        <translation>Vous restez connecté jusqu'à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The account file was damaged. It was kept as %1, and what could still be read was carried into a new one.</source>
        <translation>Le fichier du compte était endommagé. Il a été conservé sous %1, et ce qui pouvait encore être lu a été repris dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>The account file could not be read. It was kept as %1, and a new one was started: sign in again to be remembered.</source>
        <translation>Le fichier du compte n'a pas pu être lu. Il a été conservé sous %1 et un nouveau fichier a été créé : reconnectez-vous pour que votre connexion soit mémorisée.</translation>
    </message>
    <message>
        <source>The account file was damaged</source>
        <translation>Le fichier du compte était endommagé</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du bist derzeit mit dem Standardpasswort angemeldet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Bitte ändere es, um dein Konto zu schützen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Passwort mit 6-18 Zeichen</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen haben.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Mindestens 6 Zeichen</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters..</source>
        <translation>Das Passwort muss 6-18 Zeichen haben.</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Dein Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Wir senden dir eine E-Mail, die dir hilft, dein Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Bitte registrierte E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Bitte prüfe deinen Posteingang/Spam-Ordner, um das Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help
you reset your password.</source>
        <translation>Keine Sorge. Wir senden dir eine E-Mail, die dir hilft,
dein Passwort zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen haben.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Passwort vergessen &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Neu hier? Registrieren  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Erfolgreich angemeldet</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen haben.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Kostenlos registrieren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Mit der Registrierung stimmst du unseren Nutzungsbedingungen zu.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Schon ein Konto? Anmelden &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registrierung erfolgreich.</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicken Sie hier, um mehrere Elemente zum Herunterladen auszuwählen.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Erfahren Sie, wie Sie direkt im Webbrowser herunterladen.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Hier laden Sie Hi-Res-Audio oder HD-Video herunter.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Bitte überprüfen Sie Ihre
Netzwerkverbindung.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>Diese Seite ist gerade nicht erreichbar; prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>Die Seite hat mit einem Fehler geantwortet (HTTP %1). Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>Your sign-in cannot be remembered</source>
        <translation>Deine Anmeldung kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The account file %1 is read-only.</source>
        <translation>Die Kontodatei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk that holds the account file %1 is full.</source>
        <translation>Der Datenträger mit der Kontodatei %1 ist voll.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in is damaged.</source>
        <translation>Die Schlüsseldatei %1, die dein Passwort und deine Anmeldung schützt, ist beschädigt.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in cannot be read or made.</source>
        <translation>Die Schlüsseldatei %1, die dein Passwort und deine Anmeldung schützt, kann weder gelesen noch angelegt werden.</translation>
    </message>
    <message>
        <source>The account file %1 cannot be written.</source>
        <translation>Die Kontodatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>You stay signed in until the program is closed.</source>
        <translation>Du bleibst angemeldet, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>The account file was damaged. It was kept as %1, and what could still be read was carried into a new one.</source>
        <translation>Die Kontodatei war beschädigt. Sie wurde als %1 aufbewahrt, und was noch lesbar war, wurde in eine neue übernommen.</translation>
    </message>
    <message>
        <source>The account file could not be read. It was kept as %1, and a new one was started: sign in again to be remembered.</source>
        <translation>Die Kontodatei konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt und eine neue angelegt: Melde dich erneut an, damit deine Anmeldung gespeichert wird.</translation>
    </message>
    <message>
        <source>The account file was damaged</source>
        <translation>Die Kontodatei war beschädigt</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Você entrou com a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para manter sua conta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>A senha deve ter de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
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
        <source>Changed successfully.</source>
        <translation>Alterada com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters..</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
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
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você a redefinir sua senha.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Digite seu e-mail cadastrado</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>O e-mail não está cadastrado.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar ao login</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Verifique sua caixa de entrada/spam para redefinir a senha.</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help
you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você
a redefinir sua senha.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>O e-mail não está cadastrado.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Esqueceu a senha? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Novo por aqui? Cadastre-se  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha ao entrar.</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Login realizado</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>O e-mail não está cadastrado.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Ao se cadastrar, você aceita nossos Termos de Uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Já tem uma conta? Entrar &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro concluído.</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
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
    <name>StoreNotice</name>
    <message>
        <source>Your sign-in cannot be remembered</source>
        <translation>Não é possível lembrar o seu login</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The account file %1 is read-only.</source>
        <translation>O arquivo da conta %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The disk that holds the account file %1 is full.</source>
        <translation>O disco que contém o arquivo da conta %1 está cheio.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in is damaged.</source>
        <translation>O arquivo de chave %1 que protege sua senha e seu login está danificado.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in cannot be read or made.</source>
        <translation>O arquivo de chave %1 que protege sua senha e seu login não pode ser lido nem criado.</translation>
    </message>
    <message>
        <source>The account file %1 cannot be written.</source>
        <translation>O arquivo da conta %1 não pode ser gravado.</translation>
    </message>
    <message>
        <source>You stay signed in until the program is closed.</source>
        <translation>Você continua conectado até o programa ser fechado.</translation>
    </message>
    <message>
        <source>The account file was damaged. It was kept as %1, and what could still be read was carried into a new one.</source>
        <translation>O ficheiro da conta estava danificado. Foi guardado como %1, e o que ainda se podia ler foi passado para um novo.</translation>
    </message>
    <message>
        <source>The account file could not be read. It was kept as %1, and a new one was started: sign in again to be remembered.</source>
        <translation>Não foi possível ler o ficheiro da conta. Foi guardado como %1 e foi criado um novo: inicie sessão novamente para ser lembrado.</translation>
    </message>
    <message>
        <source>The account file was damaged</source>
        <translation>O ficheiro da conta estava danificado</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정을 안전하게 지키려면 변경하세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6-18자</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6-18자여야 합니다.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters..</source>
        <translation>비밀번호는 6-18자여야 합니다.</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는 이메일을 보내드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 등록된 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함/스팸함을 확인하여 비밀번호를 재설정하세요.</translation>
    </message>
    <message>
        <source>Don't worry. We will send an email to help
you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는
이메일을 보내드립니다.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6-18자여야 합니다.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 기억</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>비밀번호를 잊으셨나요 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>처음이신가요? 가입하기  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6-18자여야 합니다.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료로 가입</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>가입하면 이용 약관에 동의하는 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>이미 계정이 있으신가요? 로그인 &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입되었습니다.</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>다운로드할 항목을 여러 개 선택하려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>웹 브라우저로 바로 다운로드하는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>여기에서 고해상도 오디오나 HD 동영상을 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>네트워크 연결을
확인하세요.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 다시 시도</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>This page can't be reached right now; check your internet connection and try again.</source>
        <translation>지금은 이 페이지에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The page answered with an error (HTTP %1). Try again later.</source>
        <translation>페이지가 오류로 응답했습니다(HTTP %1). 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>StoreNotice</name>
    <message>
        <source>Your sign-in cannot be remembered</source>
        <translation>로그인 정보를 기억할 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The account file %1 is read-only.</source>
        <translation>계정 파일 %1이(가) 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The disk that holds the account file %1 is full.</source>
        <translation>계정 파일 %1이(가) 있는 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in is damaged.</source>
        <translation>비밀번호와 로그인 정보를 보호하는 키 파일 %1이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <source>The key file %1 that protects your password and sign-in cannot be read or made.</source>
        <translation>비밀번호와 로그인 정보를 보호하는 키 파일 %1을(를) 읽거나 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The account file %1 cannot be written.</source>
        <translation>계정 파일 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>You stay signed in until the program is closed.</source>
        <translation>프로그램을 닫을 때까지는 로그인된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>The account file was damaged. It was kept as %1, and what could still be read was carried into a new one.</source>
        <translation>계정 파일이 손상되었습니다. %1(으)로 보관했으며, 아직 읽을 수 있는 내용은 새 파일로 옮겼습니다.</translation>
    </message>
    <message>
        <source>The account file could not be read. It was kept as %1, and a new one was started: sign in again to be remembered.</source>
        <translation>계정 파일을 읽을 수 없습니다. %1(으)로 보관하고 새 파일을 만들었습니다. 로그인 정보를 기억하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The account file was damaged</source>
        <translation>계정 파일이 손상되었습니다</translation>
    </message>
</context>
</TS>

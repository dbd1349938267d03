<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객 센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>종료하면 진행 중인 변환이 취소됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>The downloader did not start. Please try again. If this keeps happening, reinstall Harlune.</source>
        <translation>다운로더가 시작되지 않았습니다. 다시 시도해 주세요. 계속 발생하면 Harlune을 다시 설치하세요.</translation>
    </message>
    <message>
        <source>A converted file could not be put in the output folder. It is kept in %1 until you move or delete it.</source>
        <translation>변환된 파일을 출력 폴더에 저장하지 못했습니다. 이동하거나 삭제할 때까지 %1에 보관됩니다.</translation>
    </message>
    <message>
        <source>Converted files could not be put in the output folder. They are kept in %1 until you move or delete them:</source>
        <translation>변환된 파일 여러 개를 출력 폴더에 저장하지 못했습니다. 이동하거나 삭제할 때까지 %1에 보관됩니다:</translation>
    </message>
    <message>
        <source>The output folder %1 is not there. Is its drive connected? Until it is back, converted files are saved in %2.</source>
        <translation>출력 폴더 %1을(를) 찾을 수 없습니다. 드라이브가 연결되어 있습니까? 다시 사용할 수 있을 때까지 변환된 파일은 %2에 저장됩니다.</translation>
    </message>
    <message>
        <source>Installing the update closes Harlune and cancels the conversions in progress. Install now?</source>
        <translation>업데이트를 설치하면 Harlune이 종료되고 진행 중인 변환이 취소됩니다. 지금 설치하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용자 정보&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;도움말 및 지원&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최소화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최대화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Change Volume</source>
        <translation>볼륨 변경</translation>
    </message>
    <message>
        <source>Change Speed</source>
        <translation>속도 변경</translation>
    </message>
    <message>
        <source>Convert Audio Channels</source>
        <translation>오디오 채널 변환</translation>
    </message>
    <message>
        <source>Extract Audio from Video</source>
        <translation>동영상에서 오디오 추출</translation>
    </message>
    <message>
        <source>Audio Fade In/Out</source>
        <translation>페이드 인/아웃</translation>
    </message>
    <message>
        <source>Audio Reverse</source>
        <translation>오디오 반전</translation>
    </message>
    <message>
        <source>Adjust Sample Rate</source>
        <translation>샘플 레이트 조정</translation>
    </message>
    <message>
        <source>Edit ID3 Tag</source>
        <translation>ID3 태그 편집</translation>
    </message>
    <message>
        <source>MP3 Downloader</source>
        <translation>MP3 다운로더</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>더 많은 도구</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>오디오 파일을 MP3, WAV, FLAC 등 다양한 형식으로 변환합니다.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>오디오 압축기</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>오디오 파일 크기를 줄여 보관과 공유를 쉽게 합니다.</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>오디오의 원하는 구간을 선택하고 불필요한 부분을 잘라냅니다.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>오디오 합치기</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>여러 오디오 파일을 하나의 트랙으로 합칩니다.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>오디오 도구</translation>
    </message>
</context>
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Compression Setting</source>
        <translation>압축 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>목록 전체에 적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>목록의 모든 파일에 방금 설정한 내용이 적용됩니다.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>예측 불가</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>파일의 비트레이트를 알 수 없어 선택한 품질로 압축합니다.</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>미리 보기를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>압축에 실패했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Can't estimate</source>
        <translation>예측 불가</translation>
    </message>
    <message>
        <source>The file does not tell its bit rate: it is compressed at the chosen quality instead.</source>
        <translation>파일의 비트레이트를 알 수 없어 선택한 품질로 압축합니다.</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>압축에 실패했습니다. 다음 이메일로 문의해 주세요: </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>모두 압축</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ToolPageSupport</name>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>모두 합치기</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>합치기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>합치기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>This file cannot be joined because its name holds a line break or another control character. Please rename it:
%1</source>
        <translation>파일 이름에 줄 바꿈 등 제어 문자가 있어 합칠 수 없습니다. 이름을 바꿔 주세요:
%1</translation>
    </message>
    <message>
        <source>Failed to merge. The list of files could not be written.</source>
        <translation>합치기에 실패했습니다. 파일 목록을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>합치기에 실패했습니다. 이메일로 문의해 주세요 </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 비디오가 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>자르는 중</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 비디오가 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>자르기 구간</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>현재 위치로 설정</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>오디오 거꾸로</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1배</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>볼륨:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>자동 볼륨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 음량을 분석하여 볼륨을 자동으로 맞춥니다.</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time.</source>
        <translation>시작 시간은 끝 시간보다 앞서야 합니다.</translation>
    </message>
</context>
<context>
    <name>ToolPageChrome</name>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>The installer could not be verified, so it was not started.</source>
        <translation>설치 프로그램을 확인할 수 없어 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>설치 프로그램을 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
정말 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 상태입니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>다시 시도하거나 당사 웹사이트에서 업데이트를 직접 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>사용 가능한 업데이트는 자동으로 다운로드되어 설치됩니다. 당사 웹사이트에서 직접 다운로드할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>최신 버전을 다운로드했습니다. 계속하려면 &quot;지금 설치&quot;를 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>사용 가능한 업데이트는 자동으로 다운로드되어 설치됩니다. 당사 웹사이트에서 직접 다운로드할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Downloaded latest version, click &quot;Install Now&quot; to proceed.</source>
        <translation>최신 버전을 다운로드했습니다. 계속하려면 &quot;지금 설치&quot;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
정말 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>이 폴더에는 지원되는 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1의 파일 수를 세는 중</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>변환에 실패했습니다. 이메일로 문의해 주세요</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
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
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>변환에 실패했습니다. 이메일로 문의해 주세요: </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>고속 변환</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1의 파일 수를 세는 중</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>AbstractJob</name>
    <message>
        <source>The converted file is kept in %1</source>
        <translation>변환된 파일은 %1에 보관됩니다</translation>
    </message>
    <message>
        <source>The source file no longer exists.</source>
        <translation>원본 파일이 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>The disk of the working folder is full.</source>
        <translation>작업 폴더의 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The working folder is read-only.</source>
        <translation>작업 폴더가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The file could not be written to the working folder: %1</source>
        <translation>작업 폴더에 파일을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>파일을 불러오는 중...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>추가 중인 파일:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>파일이 손상되었거나 지원되지 않는 형식입니다. 다른 파일을 추가하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>지원되지 않는 형식이거나 잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ 폴더 추가</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Drag and drop file here</source>
        <translation>여기에 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>변환기에 추가</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>압축기에 추가</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>자르기에 추가</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>합치기에 추가</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 이 설정은 목록의 모든 파일에 적용됩니다.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogUtils</name>
    <message>
        <source>This folder cannot be written to. Please choose another one.</source>
        <translation>이 폴더에는 쓸 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>No file manager could be opened to show this file.</source>
        <translation>이 파일을 표시할 파일 관리자를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>다른 목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;..&quot; or any of the characters \ / : * ? &quot; &lt; &gt; |.</source>
        <translation>파일 이름에는 &quot;..&quot;이나 다음 문자를 사용할 수 없습니다: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>파일 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>No program on this computer is set to open this file. Open its folder and choose a program for it there.</source>
        <translation>이 컴퓨터에 이 파일을 열 프로그램이 설정되어 있지 않습니다. 파일이 있는 폴더를 열고 그곳에서 프로그램을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>&quot;&quot;와(과) 일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>일치하는 항목이 없습니다: &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>하드웨어 가속 사용</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>초고속 변환 사용</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Recently</source>
        <translation>최근 사용</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>중간 품질</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>저품질</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>무손실 품질</translation>
    </message>
</context>
<context>
    <name>PostJobAction</name>
    <message>
        <source>The disk of the output folder is full.</source>
        <translation>출력 폴더의 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The file could not be written to the output folder: %1</source>
        <translation>출력 폴더에 파일을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>변환된 파일도 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>자르기 구간</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>현재 시간</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>동영상 크롭</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X축:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y축:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 중지</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 중지</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>코덱:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>샘플 레이트:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>오디오 채널:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>전체 목록에 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
    <name>AVConverterPostJobAction</name>
    <message>
        <source>The source file is damaged or incomplete.</source>
        <translation>원본 파일이 손상되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>Only %1 of its %2 could be converted.</source>
        <translation>%2 중 %1만 변환할 수 있었습니다.</translation>
    </message>
    <message>
        <source>The converted file holds no video.</source>
        <translation>변환된 파일에 영상이 없습니다.</translation>
    </message>
    <message>
        <source>The converted file holds no sound.</source>
        <translation>변환된 파일에 소리가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SupportedFormats</name>
    <message>
        <source>Files(%1);;All Files(*.*)</source>
        <translation>파일(%1);;모든 파일(*.*)</translation>
    </message>
</context>
<context>
    <name>MissingTool</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please install %1 and try again.</source>
        <translation>%1을(를) 설치한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>파일 또는 해당 폴더가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>다른 프로그램이 사용 중입니다</translation>
    </message>
    <message>
        <source>the disk refuses to write it</source>
        <translation>디스크가 쓰기를 거부합니다</translation>
    </message>
    <message>
        <source>The conversion history cannot be saved: %1. Your converted files are kept, and their records are saved once the history can be written again.</source>
        <translation>변환 기록을 저장할 수 없습니다: %1. 변환된 파일은 유지되며, 기록을 다시 쓸 수 있게 되면 해당 항목이 저장됩니다.</translation>
    </message>
    <message>
        <source>The conversion history&apos;s file was damaged. It was kept as %1, and the records that could still be read were kept in the history.</source>
        <translation>변환 기록 파일이 손상되었습니다. %1(으)로 보관했으며, 아직 읽을 수 있는 항목은 기록에 유지했습니다.</translation>
    </message>
    <message>
        <source>The conversion history could not be read. The file was kept as %1 and a new history was started.</source>
        <translation>변환 기록을 읽을 수 없습니다. 파일은 %1(으)로 보관했으며 새 기록을 시작했습니다.</translation>
    </message>
</context>
</TS>

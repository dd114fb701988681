<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AISignInWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/AISignInWindowController.cpp" line="+72"/>
        <source>Sign in to Claude</source>
        <comment>Window title</comment>
        <translation>Claude에 로그인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <comment>Window title</comment>
        <translation>ChatGPT에 로그인</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AITab</name>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AIServicePage.cpp" line="+43"/>
        <source>On your %1</source>
        <comment>AI page: this AI&apos;s usage shows on the app&apos;s own flower. The value is a flower name.</comment>
        <translation>%1에 표시</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage</source>
        <translation>사용량</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Claude</source>
        <translation>Claude에 로그인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <translation>ChatGPT에 로그인</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Show in the panel</source>
        <comment>AI page: switch that puts this AI&apos;s usage flower in the desktop&apos;s panel</comment>
        <translation>패널에 표시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower</source>
        <translation>꽃</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Limit</source>
        <translation>한도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 hours</source>
        <translation>5시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whichever is higher</source>
        <translation>더 높은 쪽</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status dot</source>
        <translation>상태 점</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your prompts in Claude Desktop</source>
        <translation>Claude Desktop에서 내 프롬프트 사용</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="+296"/>
        <location line="+3"/>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-3"/>
        <location line="+3"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts in Codex</source>
        <translation>Codex에서 내 프롬프트 사용</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Command</source>
        <translation>명령어 복사</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-202"/>
        <source>%1 shows usage for</source>
        <comment>AI tab: which AI the app&apos;s own flower drains for. The value is a flower name.</comment>
        <translation>%1에 표시할 사용량</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>AI</source>
        <comment>Settings tab</comment>
        <translation>AI</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your AI</source>
        <translation>내 AI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your panel</source>
        <comment>AI tab: caption over the flowers as the desktop&apos;s panel shows them</comment>
        <translation>내 패널</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Down, what&apos;s left</source>
        <translation>감소, 남은 양</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up, what&apos;s used</source>
        <translation>증가, 사용한 양</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count</source>
        <translation>표시 방식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same on all my devices</source>
        <translation>모든 기기에서 동일하게</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ask your AI to add Orvalin</source>
        <comment>AI tab row</comment>
        <translation>AI에게 Orvalin 추가 요청하기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Request</source>
        <translation>요청 복사</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set up</source>
        <translation>설정</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabState.cpp" line="+48"/>
        <source>Usage</source>
        <comment>AI tab row part</comment>
        <translation>사용량</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <comment>AI tab row part</comment>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ask AI</source>
        <comment>AI tab row part</comment>
        <translation>AI에게 묻기</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AskAISection.cpp" line="+35"/>
        <source>Ask AI</source>
        <translation>AI에게 묻기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An Ask AI vanel sends your selection to your AI and types the answer for you.</source>
        <translation>&apos;AI에게 묻기&apos; 바넬은 선택한 텍스트를 AI에 보내고 답변을 대신 입력합니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Paste your %1 key</source>
        <comment>Secure field placeholder</comment>
        <extracomment>Placeholder of the key field; %1 is the AI provider&apos;s name, such as Anthropic or OpenAI</extracomment>
        <translation>%1 키 붙여넣기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Key</source>
        <translation>키 저장</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use for Ask AI vanels</source>
        <translation>&apos;AI에게 묻기&apos; 바넬에 사용</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabBlocks.cpp" line="+173"/>
        <source>Its entry starts %1, which no longer runs. Set it up again.</source>
        <comment>AI tab, under an AI app whose entry for Orvalin names a program that was moved or removed; %1 is that program&apos;s path</comment>
        <translation>이 항목이 실행하는 %1을(를) 더 이상 실행할 수 없습니다. 다시 설정하세요.</translation>
    </message>
</context>
<context>
    <name>AccountCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinator.cpp" line="+74"/>
        <source>This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign in again next time. %1</source>
        <extracomment>Shown when the sign-in could not be saved on this computer; %1 says why</extracomment>
        <translation>이 로그인을 저장할 수 없습니다. Orvalin을 종료할 때까지만 유지되며 다음에 다시 로그인해야 합니다. %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The code did not send. Check the address, or try again in a minute.</source>
        <extracomment>Message when the sign in code email failed to send</extracomment>
        <translation>코드를 보내지 못했습니다. 주소를 확인하거나 1분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Something went wrong. Try again.</source>
        <extracomment>Shown when Sign in with Apple did not finish</extracomment>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We could not reach %1. Try again in a minute.</source>
        <extracomment>Shown when a sign in could not start; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>%1에 연결할 수 없습니다. 1분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish signing in, then come back here.</source>
        <extracomment>Shown while somebody signs in with Apple, Google or Microsoft on a phone</extracomment>
        <translation>로그인을 마친 다음 여기로 돌아오세요.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>That sign in timed out. Try again.</source>
        <extracomment>Shown when a browser sign in was not finished in five minutes</extracomment>
        <translation>로그인 시간이 초과되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorPairing.cpp" line="+18"/>
        <source>That QR code did not work. Show a new one and scan it again.</source>
        <extracomment>Message when a scanned QR code could not be read</extracomment>
        <translation>이 QR 코드는 작동하지 않았습니다. 새 코드를 표시하고 다시 스캔하세요.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Unlocked. Your synced prompts are here.</source>
        <extracomment>Message after this device unlocks its synced prompts</extracomment>
        <translation>잠금 해제되었습니다. 동기화된 프롬프트가 여기에 있습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>That is not a Orvalin QR code.</source>
        <extracomment>Message when a scanned QR code is not one of this app&apos;s own</extracomment>
        <translation>Orvalin QR 코드가 아닙니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in on this phone first, then scan the code again.</source>
        <extracomment>Message when a signed out phone scans a Orvalin QR code</extracomment>
        <translation>먼저 이 휴대폰에서 로그인한 다음 코드를 다시 스캔하세요.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sent. The other device signs in to your account in a moment.</source>
        <extracomment>Message after a phone signs another device in with a QR code</extracomment>
        <translation>보냈습니다. 잠시 후 다른 기기가 계정에 로그인합니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scan this with a device that is already set up.</source>
        <extracomment>Message when a device with no recovery code scans a QR code meant to add a new device</extracomment>
        <translation>이미 설정된 기기로 이 코드를 스캔하세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent. The other device unlocks in a moment.</source>
        <extracomment>Message after sending the recovery code to another device</extracomment>
        <translation>보냈습니다. 잠시 후 다른 기기의 잠금이 해제됩니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorSession.cpp" line="+67"/>
        <source>You were signed out. Sign in again to carry on.</source>
        <extracomment>Message when the server has signed this device out</extracomment>
        <translation>로그아웃되었습니다. 계속하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorUnlock.cpp" line="+59"/>
        <source>A recovery code is 26 characters. Check it and try again.</source>
        <extracomment>Message when a typed recovery code is the wrong length</extracomment>
        <translation>복구 코드는 26자입니다. 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The two passcodes are different. Type the same one twice.</source>
        <extracomment>Message when the two passcode fields do not match</extracomment>
        <translation>두 패스코드가 다릅니다. 같은 패스코드를 두 번 입력하세요.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Passcode saved. Type it on your other devices to unlock your prompts.</source>
        <extracomment>Message after a passcode is saved</extracomment>
        <translation>패스코드를 저장했습니다. 다른 기기에서 입력하면 프롬프트의 잠금이 해제됩니다.</translation>
    </message>
</context>
<context>
    <name>AccountService</name>
    <message>
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+17"/>
        <source>That code is not right.</source>
        <translation>코드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. 1 more try.</source>
        <translation>코드가 올바르지 않습니다. 1번 더 시도할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>코드가 올바르지 않습니다. %n번 더 시도할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many tries with this address. Try again in 1 minute.</source>
        <translation>이 주소로 너무 많이 시도했습니다. 1분 후에 다시 시도하세요.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>이 주소로 너무 많이 시도했습니다. %n분 후에 다시 시도하세요.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That passcode is not right. 1 more try before it is erased.</source>
        <translation>패스코드가 올바르지 않습니다. 1번 더 틀리면 삭제됩니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>패스코드가 올바르지 않습니다. %n번 더 틀리면 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We could not reach %1.</source>
        <extracomment>%1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>%1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An email address needs an @ and a dot, like %1.</source>
        <extracomment>%1 is an example address, name@example.com</extracomment>
        <translation>이메일 주소에는 @와 점이 있어야 합니다(예: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That code no longer works. Tap Resend code for a new one.</source>
        <translation>이 코드는 더 이상 유효하지 않습니다. &apos;코드 다시 보내기&apos;를 눌러 새 코드를 받으세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <translation>로그아웃되었습니다. 계속하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <translation>서버에 문제가 발생했습니다. 1분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>A passcode is 4 to 6 digits.</source>
        <translation>패스코드는 4~6자리 숫자입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>패스코드를 너무 많이 틀려서 삭제되었습니다. 복구 코드를 사용하거나 설정된 기기의 QR 코드를 스캔하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This account has no passcode. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>이 계정에는 패스코드가 없습니다. 복구 코드를 사용하거나 설정된 기기의 QR 코드를 스캔하세요.</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <location filename="../OrvalinUI/Account/AccountView.cpp" line="+224"/>
        <source>or with your email</source>
        <translation>또는 이메일로</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending</source>
        <translation>보내는 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send me a code</source>
        <translation>코드 받기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signing in is a six digit code we email you.</source>
        <translation>이메일로 보내 드리는 6자리 코드로 로그인합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your code</source>
        <translation>내 코드</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type this code on the sign in page in your browser.</source>
        <translation>브라우저의 로그인 페이지에 이 코드를 입력하세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On a phone that is already signed in, open Orvalin, go to Your account, and tap Scan a QR Code. This device signs in on its own.</source>
        <translation>이미 로그인된 휴대폰에서 Orvalin을 열고 &apos;내 계정&apos;으로 이동한 다음 &apos;QR 코드 스캔&apos;을 누르세요. 이 기기는 자동으로 로그인됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign in with a QR Code</source>
        <translation>QR 코드로 로그인</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We sent a code to %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>%1(으)로 코드를 보냈습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="+161"/>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resend code</source>
        <translation>코드 다시 보내기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use a different address</source>
        <translation>다른 주소 사용</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>How should your other devices unlock your prompts?</source>
        <translation>다른 기기에서 프롬프트의 잠금을 어떻게 해제할까요?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A passcode</source>
        <translation>패스코드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 to 6 digits, like your phone. Type it once on each new device. We keep your key locked behind it, and 10 wrong tries erase it.</source>
        <translation>휴대폰처럼 4~6자리 숫자입니다. 새 기기마다 한 번 입력합니다. 키는 패스코드로 보호되며, 10번 틀리면 삭제됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use QR Codes</source>
        <translation>QR 코드 사용</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QR codes</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your key stays on your devices. To add one, scan a QR code from a device that is already set up.</source>
        <translation>키는 내 기기에만 보관됩니다. 기기를 추가하려면 이미 설정된 기기의 QR 코드를 스캔하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show my recovery code</source>
        <translation>복구 코드 보기</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-8"/>
        <source>Passcode</source>
        <translation>패스코드</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once more</source>
        <translation>한 번 더</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Passcode</source>
        <translation>패스코드 저장</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. This device unlocks on its own.</source>
        <translation>이미 설정된 휴대폰에서 Orvalin을 열고 &apos;내 계정&apos;으로 이동한 다음 &apos;QR 코드 스캔&apos;을 누르세요. 이 기기의 잠금은 자동으로 해제됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 minutes.</source>
        <translation>새 기기에서 Orvalin을 열고 로그인한 다음 &apos;QR 코드 스캔&apos;을 누르세요. 이 코드는 10분 동안 유효합니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show a QR Code</source>
        <translation>QR 코드 표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a Device with a QR Code</source>
        <translation>QR 코드로 기기 추가</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="+71"/>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="-42"/>
        <source>Write this down before you close this.</source>
        <translation>닫기 전에 적어 두세요.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your prompts are encrypted with this code before they leave this device. Only this code can unlock them, so if you lose it, your synced prompts are gone for good.</source>
        <translation>프롬프트는 이 기기를 떠나기 전에 이 코드로 암호화됩니다. 이 코드로만 잠금을 해제할 수 있으므로, 잃어버리면 동기화된 프롬프트를 영영 되찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep it in a password manager.</source>
        <translation>암호 관리자에 보관하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have written it down</source>
        <translation>적어 두었습니다</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-123"/>
        <source>Signed in as %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>%1(으)로 로그인됨.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign out keeps your prompts on this device. Delete my account deletes your account and the synced copy of your prompts.</source>
        <translation>로그아웃해도 프롬프트는 이 기기에 남습니다. 계정을 삭제하면 계정과 동기화된 프롬프트 사본이 삭제됩니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Syncing %1%</source>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>동기화 중 %1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not synced yet.</source>
        <comment>Status line</comment>
        <translation>아직 동기화되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sync now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your other devices unlock with your passcode.</source>
        <translation>다른 기기는 패스코드로 잠금을 해제합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a passcode so your other devices can unlock.</source>
        <translation>다른 기기에서 잠금을 해제할 수 있도록 패스코드를 설정하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change Passcode</source>
        <translation>패스코드 변경</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set a Passcode</source>
        <translation>패스코드 설정</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter your passcode to see your synced prompts here.</source>
        <translation>패스코드를 입력하면 동기화된 프롬프트가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Use your recovery code instead</source>
        <translation>대신 복구 코드 사용</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter your recovery code to see your synced prompts here.</source>
        <translation>복구 코드를 입력하면 동기화된 프롬프트가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recovery code</source>
        <translation>복구 코드</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your recovery code was shown when you first signed in.</source>
        <translation>복구 코드는 처음 로그인할 때 표시되었습니다.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppAppearance.cpp" line="+9"/>
        <source>Match System</source>
        <comment>Appearance setting</comment>
        <translation>시스템 설정에 맞춤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <comment>Appearance setting</comment>
        <translation>라이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <comment>Appearance setting</comment>
        <translation>다크</translation>
    </message>
</context>
<context>
    <name>AppBusCall</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="+19"/>
        <source>Orvalin is not running, or did not answer (%1).</source>
        <comment>Command line; %1 is the system&apos;s own error message</comment>
        <translation>Orvalin이 실행 중이 아니거나 응답하지 않았습니다(%1).</translation>
    </message>
</context>
<context>
    <name>AppCommand</name>
    <message>
        <location line="+12"/>
        <source>orvalin: cannot start the app&apos;s program %1: %2</source>
        <comment>Printed by the orvalin command when the program it starts is missing or refused; %1 is its path, %2 the system&apos;s reason</comment>
        <translation>orvalin: 앱 프로그램 %1을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/AppDelegateFlower.cpp" line="+131"/>
        <source>Your vanels could not be read from %1.</source>
        <extracomment>Shown on the flower; %1 is one or more file names, such as vanels.json</extracomment>
        <translation>%1에서 바넬을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Orvalin&apos;s shortcut does not work</source>
        <comment>Notification title</comment>
        <translation>Orvalin 단축키가 작동하지 않습니다</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Startup/AppDelegate.cpp" line="+118"/>
        <source>Your sign-in was not saved</source>
        <extracomment>Title of the notice shown when the sign-in could not be kept</extracomment>
        <translation>로그인이 저장되지 않았습니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your change was not saved</source>
        <extracomment>Title of the notice shown when a change made from the flower or the tray menu could not be written</extracomment>
        <translation>변경 사항이 저장되지 않았습니다</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Your desktop asks whether Orvalin may type</source>
        <comment>Notification title</comment>
        <translation>데스크톱이 Orvalin의 입력을 허용할지 묻고 있습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types the prompts you choose into your apps.</source>
        <comment>Notification text, while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Orvalin을 시작할 때마다 묻습니다. 답을 기억해 둘 수 없기 때문입니다. 허용하면 Orvalin이 선택한 프롬프트를 앱에 입력합니다.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The language was not changed</source>
        <comment>Notice title</comment>
        <translation>언어가 변경되지 않았습니다</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Until it is mended or replaced, what it holds is not shown.</source>
        <translation>고치거나 교체하기 전까지는 그 안의 내용이 표시되지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new “%1” has been written in its place.</source>
        <translation>그 자리에 새 &apos;%1&apos;을(를) 만들었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A store file could not be read</source>
        <translation>저장 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin could not read “%1” in %2 and kept a copy of it as “%3”. Nothing in the copy was changed.</source>
        <extracomment>%1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside</extracomment>
        <translation>Orvalin이 %2의 &apos;%1&apos;을(를) 읽을 수 없어서 &apos;%3&apos;(으)로 사본을 보관했습니다. 사본은 전혀 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>AppIconChoice</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppIconChoice.cpp" line="+10"/>
        <source>Your flower</source>
        <comment>Dock icon choice</comment>
        <translation>내 꽃</translation>
    </message>
</context>
<context>
    <name>AppsTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppNameField.cpp" line="+13"/>
        <source>Name</source>
        <extracomment>Placeholder of the name field of an app on the Apps page</extracomment>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppsTab.cpp" line="+51"/>
        <source>Add to my vanels</source>
        <translation>내 바넬에 추가</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only these vanels</source>
        <translation>이 바넬만</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In every app</source>
        <translation>모든 앱에서</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your apps</source>
        <extracomment>Section title of the Apps page, shown upper-case</extracomment>
        <translation>내 앱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanels for one app. When that app is in front, its vanels are on your flower.</source>
        <translation>특정 앱 전용 바넬입니다. 그 앱이 앞에 있으면 꽃에 해당 바넬이 표시됩니다.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No apps yet.</source>
        <translation>아직 앱이 없습니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These vanels are on your flower in every app.</source>
        <translation>이 바넬은 모든 앱에서 꽃에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1, your flower shows only these vanels.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>%1에서는 꽃에 이 바넬만 표시됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In %1, these vanels join your usual ones.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>%1에서는 평소 바넬에 이 바넬이 더해집니다.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose App…</source>
        <translation>앱 선택…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For %1</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>%1용</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change App…</source>
        <translation>앱 변경…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VANELS FOR THIS APP</source>
        <extracomment>Heading above the vanels of one app on the Apps page</extracomment>
        <translation>이 앱의 바넬</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None yet.</source>
        <translation>아직 없습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add Vanel</source>
        <translation>바넬 추가</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Edit %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 편집</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Where these vanels show</source>
        <translation>이 바넬의 표시 방식</translation>
    </message>
</context>
<context>
    <name>ArrangeSheet</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/ArrangeSheet.cpp" line="+159"/>
        <source>Arrange your vanels</source>
        <comment>Sheet title</comment>
        <translation>바넬 정렬</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag a vanel up or down. The first is at the top of your flower and the rest go around clockwise.</source>
        <comment>Sheet note</comment>
        <translation>바넬을 위아래로 드래그하세요. 첫 번째 바넬이 꽃의 맨 위에 오고 나머지는 시계 방향으로 배치됩니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>BiometricLock</name>
    <message>
        <location filename="../OrvalinServices/Lock/BiometricLock.cpp" line="+9"/>
        <source>This device has no biometrics or passcode set up.</source>
        <comment>Shown to the customer</comment>
        <translation>이 기기에는 생체 인식이나 암호가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not verify it was you.</source>
        <comment>Shown to the customer</comment>
        <translation>본인임을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>BuiltInAI</name>
    <message>
        <location filename="../OrvalinServices/AI/BuiltInAI.cpp" line="+51"/>
        <source>Improve needs an AI built into this computer. Copy the request instead.</source>
        <comment>Error message</comment>
        <translation>&apos;개선&apos;에는 이 컴퓨터에 내장된 AI가 필요합니다. 대신 요청을 복사하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The built-in AI did not answer. Try again shortly.</source>
        <comment>Error message</comment>
        <translation>내장 AI가 응답하지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The built-in AI sent back nothing to put in.</source>
        <comment>Error message</comment>
        <translation>내장 AI가 입력할 내용을 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ButtonSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/ButtonSection.cpp" line="+73"/>
        <source>The button stays put. Clicking it still opens your vanels.</source>
        <translation>버튼이 고정됩니다. 버튼을 클릭하면 여전히 바넬이 열립니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the button anywhere on screen. It remembers where you left it.</source>
        <translation>버튼을 화면 어디로든 드래그하세요. 놓은 위치가 기억됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Lock the button in place</source>
        <translation>버튼 위치 고정</translation>
    </message>
</context>
<context>
    <name>ClaudeDesktopConfigFile</name>
    <message>
        <location filename="../OrvalinCore/MCP/ClaudeDesktopConfigFile.cpp" line="+26"/>
        <source>The settings file is too large.</source>
        <translation>설정 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The settings folder cannot be made.</source>
        <translation>설정 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="+66"/>
        <source>Your vanels show the newest %1. All %2 are listed here.</source>
        <extracomment>Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)</extracomment>
        <translation>바넬에는 최근 %1개가 표시됩니다. 전체 %2개는 여기에 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your desktop shows Orvalin the clipboard only while one of its windows is active: what you copy in other apps does not reach the history.</source>
        <extracomment>Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front</extracomment>
        <translation>사용 중인 데스크톱은 Orvalin 창이 활성화되어 있을 때만 클립보드를 보여 줍니다. 다른 앱에서 복사한 내용은 기록에 남지 않습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing copied yet. Copy something and it shows up here.</source>
        <translation>아직 복사한 항목이 없습니다. 무언가를 복사하면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clipboard history</source>
        <translation>클립보드 기록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you copy, ready to pick from your vanels or copy again from here. Kept in memory only and forgotten when you quit.</source>
        <translation>복사한 항목을 바넬에서 고르거나 여기서 다시 복사할 수 있습니다. 메모리에만 보관되며 종료하면 지워집니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keep what I copy</source>
        <translation>복사한 항목 보관</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Keep the last</source>
        <translation>최근</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copies</source>
        <translation>개 보관</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Remove from the history</source>
        <translation>기록에서 제거</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove %1</source>
        <extracomment>Button&apos;s spoken name; %1 is the start of a copied text</extracomment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Also copy what a vanel inserts</source>
        <translation>바넬이 삽입한 내용도 복사</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Leaves it one paste away if it lands in the wrong window. It replaces whatever you had copied.</source>
        <extracomment>Shown in the interface</extracomment>
        <translation>엉뚱한 창에 입력되더라도 붙여넣기 한 번이면 됩니다. 이전에 복사한 내용은 대체됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When a vanel inserts</source>
        <translation>바넬이 삽입할 때</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>ConflictWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/ConflictWindowController.cpp" line="+40"/>
        <source>Sync</source>
        <extracomment>Title of the window that asks sync&apos;s questions</extracomment>
        <translation>동기화</translation>
    </message>
</context>
<context>
    <name>CrashReportMode</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportMode.cpp" line="+17"/>
        <source>Send a Report?</source>
        <comment>Window title</comment>
        <translation>보고서를 보낼까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Window title</comment>
        <translation>버그 신고</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Window title</comment>
        <translation>기능 요청</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a report?</source>
        <comment>Heading</comment>
        <translation>보고서를 보낼까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Heading</comment>
        <translation>버그 신고</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Heading</comment>
        <translation>기능 요청</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin closed unexpectedly last time. Send a report and we can fix the problem.</source>
        <comment>Subtitle</comment>
        <translation>지난번에 Orvalin이 예기치 않게 종료되었습니다. 보고서를 보내 주시면 문제를 해결할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell us what happened. Your report comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>무슨 일이 있었는지 알려 주세요. 보고서는 저희에게 바로 전달됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell us what you would like to see. Your idea comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>원하는 기능을 알려 주세요. 아이디어는 저희에게 바로 전달됩니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What were you doing? (optional)</source>
        <comment>Text box label</comment>
        <translation>무엇을 하고 있었나요? (선택 사항)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What happened?</source>
        <comment>Text box label</comment>
        <translation>무슨 일이 있었나요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What should Orvalin do?</source>
        <comment>Text box label</comment>
        <translation>Orvalin이 어떻게 동작하면 좋을까요?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thanks. Your report is on its way.</source>
        <comment>Sent message</comment>
        <translation>감사합니다. 보고서를 보냈습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks. It&apos;s on its way.</source>
        <comment>Sent message</comment>
        <translation>감사합니다. 보냈습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t Send</source>
        <comment>Button</comment>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CrashReportService</name>
    <message>
        <location filename="../OrvalinServices/Reports/CrashReportService.cpp" line="+13"/>
        <source>That did not send. Check your connection and try again.</source>
        <comment>Crash report window, after sending failed</comment>
        <translation>보내지 못했습니다. 연결 상태를 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>CrashReportView</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportView.cpp" line="+132"/>
        <source>Email, if you&apos;d like a reply</source>
        <comment>Placeholder of the reply address</comment>
        <translation>답장을 원하시면 이메일</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>See what is sent</source>
        <comment>Disclosure title</comment>
        <translation>보낼 내용 보기</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Add a screenshot</source>
        <comment>Button</comment>
        <translation>스크린샷 추가</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Screenshot added</source>
        <comment>Label beside the picked screenshot</comment>
        <translation>스크린샷 추가됨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <comment>Button</comment>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Send</source>
        <comment>Button</comment>
        <translation>보내기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending…</source>
        <comment>Shown while the report is sent</comment>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CrashReportWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/CrashReportWindowController.cpp" line="+25"/>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <comment>File dialog filter</comment>
        <translation>이미지 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>That image could not be used</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>이 이미지를 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try a smaller picture, or a PNG or JPEG screenshot.</source>
        <comment>Alert body</comment>
        <translation>더 작은 이미지나 PNG 또는 JPEG 스크린샷을 사용해 보세요.</translation>
    </message>
</context>
<context>
    <name>DesignPreview</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignPreview.cpp" line="+28"/>
        <source>A preview of your vanels</source>
        <extracomment>Accessibility label of the ring preview on the Design page</extracomment>
        <translation>바넬 미리 보기</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignTab.cpp" line="+32"/>
        <source>Your flower</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>내 꽃</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vanels</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>바넬</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>버튼</translation>
    </message>
</context>
<context>
    <name>DesktopPresence</name>
    <message>
        <location filename="../OrvalinGlance/Desktop/DesktopPresence.cpp" line="+70"/>
        <source>%1: no desktop was found: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) answered.</source>
        <extracomment>Printed in a terminal when the program is started where no desktop runs; %1 is the program&apos;s name. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>%1: 데스크톱을 찾을 수 없습니다. X 서버(DISPLAY)와 Wayland 컴포지터(WAYLAND_DISPLAY) 모두 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../OrvalinServices/Documents/DocumentReadError.cpp" line="+21"/>
        <source>“%1” was linked on another computer. Link it again on this computer to use it here.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;은(는) 다른 컴퓨터에서 연결되었습니다. 여기서 사용하려면 이 컴퓨터에서 다시 연결하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a regular file, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;은(는) 일반 파일이 아니어서 Orvalin이 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is larger than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>&apos;%1&apos;은(는) %2MB보다 커서 Orvalin이 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” holds more than %2 MB of text, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>&apos;%1&apos;에는 %2MB가 넘는 텍스트가 있어서 Orvalin이 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” unpacks to more than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name, %2 a number of megabytes</extracomment>
        <translation>&apos;%1&apos;은(는) 압축을 풀면 %2MB보다 커서 Orvalin이 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is mostly formatting around very little text, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;은(는) 아주 적은 텍스트 외에는 대부분 서식이어서 Orvalin이 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is not a kind of document Orvalin reads. Use Markdown, plain text, Word, OpenDocument or rich text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;은(는) Orvalin이 읽을 수 있는 문서 형식이 아닙니다. Markdown, 일반 텍스트, Word, OpenDocument 또는 서식 있는 텍스트를 사용하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is in the older Word format, which Orvalin cannot read. Save it as .docx and link it again.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;은(는) 이전 Word 형식이어서 Orvalin이 읽을 수 없습니다. .docx로 저장한 다음 다시 연결하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” could not be read.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” holds no text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>&apos;%1&apos;에 텍스트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExecutionCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Execution/ExecutionCoordinator.cpp" line="+36"/>
        <source>%1 has an invalid template. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1의 템플릿이 올바르지 않습니다. 편집해서 고치세요.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Your selection was left out: the app holding your clipboard did not answer.</source>
        <comment>Shown after a vanel ran without the selected text, which could not be copied without losing what the clipboard held</comment>
        <translation>클립보드를 가진 앱이 응답하지 않아 선택한 텍스트를 넣지 못했습니다.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 uses an action type this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1은(는) 이 버전에서 아직 실행할 수 없는 동작 유형을 사용합니다.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Copied.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>복사했습니다.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Choose an AI service and add your key in Settings, AI, to use %1.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1을(를) 사용하려면 설정의 AI에서 AI 서비스를 선택하고 키를 추가하세요.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The answer is on your clipboard: it could not be typed in.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>입력할 수 없어서 답변을 클립보드에 넣었습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 needs the name of a Shortcut. Edit it to add one.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1에는 단축어 이름이 필요합니다. 편집해서 추가하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 runs a Shortcut, and Shortcuts are not available on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1은(는) 단축어를 실행하지만, 이 컴퓨터에서는 단축어를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 opens an app that is not on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1이(가) 여는 앱이 이 컴퓨터에 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open that app.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1이(가) 해당 앱을 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has a link that does not look right. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1의 링크가 올바르지 않은 것 같습니다. 편집해서 고치세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open its link.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1이(가) 링크를 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 uses an action this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1은(는) 이 버전에서 아직 실행할 수 없는 동작을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/FeedbackQuestion.cpp" line="+29"/>
        <source>Enjoying Orvalin?</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Orvalin이 마음에 드시나요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you share Orvalin with a friend? Tell us anything that needs fixing and we will fix it right away.</source>
        <comment>Alert body</comment>
        <translation>친구에게 Orvalin을 공유해 주시겠어요? 고칠 점이 있다면 알려 주세요. 바로 고치겠습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share with a friend</source>
        <comment>Alert button</comment>
        <translation>친구에게 공유</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let us know</source>
        <comment>Alert button</comment>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now</source>
        <comment>Alert button</comment>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>FlowerKind</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerKind.cpp" line="+74"/>
        <source>Daisy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>데이지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <comment>Flower shape (the bloom, not the color pink), in the flower and color picker</comment>
        <translation>장미</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunflower</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>해바라기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lily</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>백합</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tulip</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>튤립</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherry blossom</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>벚꽃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hibiscus</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>히비스커스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plumeria</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>플루메리아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget-me-not</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>물망초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pansy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>팬지</translation>
    </message>
</context>
<context>
    <name>FlowerLookSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/FlowerLookSection.cpp" line="+176"/>
        <source>VANEL TYPE</source>
        <extracomment>Caption above the flower kinds on the Design page</extracomment>
        <translation>바넬 유형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR</source>
        <extracomment>Caption above the flower colours on the Design page</extracomment>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>FlowerTint</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerTint.cpp" line="+76"/>
        <source>Graphite</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>그래파이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>노란색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>빨간색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>파란색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>초록색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>보라색</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pink</source>
        <comment>Flower color (the color, not the Rose shape), in the flower and color picker</comment>
        <translation>분홍색</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orange</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>주황색</translation>
    </message>
</context>
<context>
    <name>GeneralChoices</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralChoices.cpp" line="+101"/>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App icon</source>
        <translation>앱 아이콘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text size</source>
        <translation>텍스트 크기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send prompts right away</source>
        <translation>프롬프트 바로 보내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses Return after your prompt goes in, so a chat box sends it without you pressing Return. A single vanel can also do this, in its editor.</source>
        <comment>Shown in the interface</comment>
        <translation>프롬프트가 입력된 후 Return 키를 눌러, 직접 Return을 누르지 않아도 채팅 상자에서 전송됩니다. 개별 바넬도 편집기에서 이렇게 설정할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the flower in full-screen apps</source>
        <translation>전체 화면 앱에서 꽃 숨기기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your shortcut still opens your vanels.</source>
        <translation>단축키로는 계속 바넬을 열 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole prompt before inserting</source>
        <translation>삽입하기 전에 전체 프롬프트 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click a vanel to read it first, then Insert or Copy.</source>
        <translation>바넬을 클릭해 먼저 읽은 다음 삽입하거나 복사하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the flower open after inserting</source>
        <translation>삽입 후에도 꽃을 열어 두기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>When nothing is selected</source>
        <translation>아무것도 선택하지 않았을 때</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert the instruction on its own</source>
        <translation>지시문만 삽입</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use whatever is on the clipboard</source>
        <translation>클립보드의 내용 사용</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open your vanels from the keyboard</source>
        <translation>키보드로 바넬 열기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>If another app opens instead of your vanels, pick different keys.</source>
        <translation>바넬 대신 다른 앱이 열리면 다른 키를 고르세요.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where to find Orvalin</source>
        <translation>Orvalin 위치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the panel</source>
        <translation>패널에</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a button on screen</source>
        <translation>화면의 버튼으로</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralTab.cpp" line="+52"/>
        <source>No folder chosen yet.</source>
        <translation>아직 선택한 폴더가 없습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your devices</source>
        <translation>내 기기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep with or without this app.</source>
        <translation>바넬, 앱, 설정이 담긴 하나의 파일입니다. 읽기 쉬운 일반 JSON이므로 이 앱이 있든 없든 보관할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Carry my prompts through your sync folder</source>
        <translation>동기화 폴더로 프롬프트 옮기기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer and your others, through your own sync folder.</source>
        <comment>Shown in the interface</comment>
        <translation>이 컴퓨터와 다른 컴퓨터를 내 동기화 폴더로 연결합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Back Up...</source>
        <translation>백업…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Backup...</source>
        <translation>백업 열기…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or just your prompts, as Markdown: a heading for each one and its words underneath, the way most AI tools write them.</source>
        <comment>Shown in the interface</comment>
        <translation>또는 프롬프트만 Markdown으로 내보낼 수 있습니다. 대부분의 AI 도구처럼 프롬프트마다 제목을 달고 그 아래에 내용을 씁니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export as Markdown...</source>
        <translation>Markdown으로 내보내기…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Prompts...</source>
        <translation>프롬프트 가져오기…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>이 빌드에서는 Orvalin의 이 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account</source>
        <translation>내 계정</translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+21"/>
        <source>Your settings were changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>설정이 두 곳에서 변경되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your settings</source>
        <extracomment>Sync questions, what is next: &quot;Next: your settings.&quot;</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading; a vanel set is a board of vanels</extracomment>
        <translation>바넬 세트가 두 곳에서 변경되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a vanel set</source>
        <extracomment>Sync questions, what is next: &quot;Next: a vanel set.&quot;</extracomment>
        <translation>바넬 세트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>바넬 세트 1개가 두 곳에서 변경되었습니다</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>바넬 세트 %n개가 두 곳에서 변경되었습니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>팩이 두 곳에서 변경되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a pack</source>
        <extracomment>Sync questions, what is next: &quot;Next: a pack.&quot;</extracomment>
        <translation>팩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>팩 1개가 두 곳에서 변경되었습니다</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>팩 %n개가 두 곳에서 변경되었습니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>프롬프트가 두 곳에서 변경되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a prompt</source>
        <extracomment>Sync questions, what is next: &quot;Next: a prompt.&quot;</extracomment>
        <translation>프롬프트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>프롬프트 1개가 두 곳에서 변경되었습니다</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>프롬프트 %n개가 두 곳에서 변경되었습니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One thing was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>항목 1개가 두 곳에서 변경되었습니다</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>항목 %n개가 두 곳에서 변경되었습니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Next: %@.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;</extracomment>
        <translation>다음: %@.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>다음: %@, 이후 %n개 더.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictView.cpp" line="+99"/>
        <source>%lld of %lld</source>
        <comment>Sync questions, which question this is</comment>
        <extracomment>The first %lld is the question shown, the second how many there are</extracomment>
        <translation>%lld/%lld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Some vanels are on your flower twice</source>
        <comment>Twin vanels heading</comment>
        <translation>일부 바넬이 꽃에 두 번 있습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick the one to keep. The other is discarded on every device, so take a moment over it.</source>
        <comment>Sync conflict screen, instruction</comment>
        <translation>남길 것을 고르세요. 다른 하나는 모든 기기에서 삭제되니 신중하게 선택하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync brought in a second copy of these. Remove Extra Copies keeps one of each.</source>
        <comment>Twin vanels explanation</comment>
        <translation>동기화로 이 항목들의 사본이 하나 더 생겼습니다. &apos;중복 사본 제거&apos;를 누르면 하나씩만 남습니다.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep Both</source>
        <comment>Twin vanels: leave them as they are</comment>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Extra Copies</source>
        <comment>Twin vanels: remove the doubles</comment>
        <translation>중복 사본 제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decide later</source>
        <translation>나중에 결정</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <comment>Sync questions: on to the next question</comment>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep what I chose</source>
        <translation>선택한 것 유지</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/SyncStepsView.cpp" line="+42"/>
        <source>Sync across all your devices</source>
        <comment>Sync steps title</comment>
        <translation>모든 기기에서 동기화</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install Orvalin on your other device and sign in with the same account.</source>
        <comment>Sync steps</comment>
        <translation>다른 기기에 Orvalin을 설치하고 같은 계정으로 로그인하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the new device, scan the QR code from Add a Device with a QR Code on a device you already use, or type your recovery code.</source>
        <comment>Sync steps</comment>
        <translation>새 기기에서 이미 사용 중인 기기의 &apos;QR 코드로 기기 추가&apos;에 표시된 QR 코드를 스캔하거나 복구 코드를 입력하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your prompts then sync on their own, encrypted on each device before they leave it.</source>
        <comment>Sync steps</comment>
        <translation>그러면 프롬프트가 자동으로 동기화되며, 각 기기를 떠나기 전에 암호화됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the full guide on %@</source>
        <comment>Sync steps link</comment>
        <extracomment>%@ is a web site&apos;s host name</extracomment>
        <translation>%@에서 전체 가이드 읽기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%lld</source>
        <extracomment>A step&apos;s number in a list of steps</extracomment>
        <translation>%lld</translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinGlance/Sync/TwinList.cpp" line="+36"/>
        <source>%n copies</source>
        <comment>How many times a vanel is on the flower</comment>
        <extracomment>%n is how many times the vanel is on the flower, always 2 or more</extracomment>
        <translation>
            <numerusform>%n개</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/CopyFlash.cpp" line="+30"/>
        <source>Copied %@.</source>
        <comment>Widget, after a vanel was copied; %@ is its name</comment>
        <translation>%@을(를) 복사했습니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/VanelListView.cpp" line="+45"/>
        <source>Open Orvalin once to set this up.</source>
        <translation>설정하려면 Orvalin을 한 번 여세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Orvalin once and your prompts appear here.</source>
        <translation>Orvalin을 한 번 열면 프롬프트가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/PeekCard.cpp" line="+56"/>
        <source>Insert</source>
        <comment>Peek card button</comment>
        <translation>삽입</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <comment>Peek card button</comment>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>the text you selected</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>선택한 텍스트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you copied</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>복사한 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app you are in</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>현재 사용 중인 앱</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/RadialMenuView.cpp" line="+552"/>
        <source>Goes back to your actions</source>
        <comment>Flower button hint</comment>
        <translation>동작으로 돌아갑니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes your actions</source>
        <comment>Flower button hint</comment>
        <translation>동작을 닫습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your actions</source>
        <comment>Flower button hint</comment>
        <translation>동작을 엽니다</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Edit %@...</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>%@ 편집…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate</source>
        <comment>Context menu item on a vanel</comment>
        <translation>복제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide %@</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>%@ 숨기기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens %@</source>
        <comment>Accessibility hint of a group on the flower</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>%@을(를) 엽니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inserts the %@ instruction</source>
        <comment>Accessibility hint of a vanel</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@ 지시문을 삽입합니다</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/VanelPreviewView.cpp" line="+27"/>
        <source>What is inside %@</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>%@의 내용</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What %@ types over your selection</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 선택 영역 대신 입력하는 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ copies</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 복사하는 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 여는 링크</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 여는 앱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Shortcut %@ runs</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 실행하는 단축어</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ types</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@이(가) 입력하는 내용</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing yet. Edit a prompt and choose %@ under Group.</source>
        <comment>Preview of an empty group; %@ is the group&apos;s name, Group the editor&apos;s group picker</comment>
        <translation>아직 없습니다. 프롬프트를 편집하고 &apos;그룹&apos;에서 %@을(를) 선택하세요.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>From %@</source>
        <comment>Vanel preview document</comment>
        <extracomment>%@ is the linked document&apos;s file name</extracomment>
        <translation>출처: %@</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Flower/InnerRings.cpp" line="+28"/>
        <source>Nothing is in %@ yet. Add prompts to it in Settings.</source>
        <comment>Error message</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>%@에 아직 아무것도 없습니다. 설정에서 프롬프트를 추가하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/CopyVanelIntent.cpp" line="+25"/>
        <source>Copy prompt</source>
        <comment>Title of the desktop widget&apos;s copy action</comment>
        <translation>프롬프트 복사</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/main.cpp" line="+64"/>
        <source>Orvalin</source>
        <comment>Desktop widget&apos;s name</comment>
        <translation>Orvalin</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/VanelRowButton.cpp" line="+19"/>
        <source>Copy %@</source>
        <comment>Desktop widget, a vanel&apos;s button</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>%@ 복사</translation>
    </message>
</context>
<context>
    <name>HelpList</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/HelpList.cpp" line="+30"/>
        <source>Sync Across All Devices and Platforms…</source>
        <translation>모든 기기 및 플랫폼에서 동기화…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rate Orvalin</source>
        <translation>Orvalin 평가하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit Website</source>
        <translation>웹사이트 방문</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <translation>시작 가이드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request…</source>
        <translation>기능 요청…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <translation>버그 신고…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Share Orvalin…</source>
        <translation>Orvalin 공유…</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match device</source>
        <translation>기기 설정에 맞춤</translation>
    </message>
</context>
<context>
    <name>HotkeyCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/HotkeyCoordinator.cpp" line="+49"/>
        <source>No key opens the flower yet: in the desktop&apos;s keyboard shortcut settings, give Orvalin&apos;s &quot;Open the flower&quot; a key.</source>
        <comment>Shown to the customer</comment>
        <translation>아직 꽃을 여는 키가 없습니다. 데스크톱의 키보드 단축키 설정에서 Orvalin의 &apos;꽃 열기&apos;에 키를 지정하세요.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 is taken by another program. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1은(는) 다른 프로그램이 사용 중입니다. 설정에서 다른 단축키를 고르세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not on this keyboard. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1은(는) 이 키보드에 없습니다. 설정에서 다른 단축키를 고르세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command &quot;orvalin --summon&quot;.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; keep &quot;orvalin --summon&quot; as it is</extracomment>
        <translation>이 데스크톱은 단축키를 직접 지정합니다. 키보드 설정에서 %1을(를) &quot;orvalin --summon&quot; 명령에 지정하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This desktop binds shortcuts itself: add this line to its settings to open the flower with %1:
%2</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop&apos;s configuration file, kept as it is</extracomment>
        <translation>이 데스크톱은 단축키를 직접 지정합니다. %1(으)로 꽃을 열려면 설정에 다음 줄을 추가하세요:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcuts need an X11 session; %1 cannot open the flower here.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>단축키를 사용하려면 X11 세션이 필요합니다. 여기서는 %1(으)로 꽃을 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>HowHeard</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/HowHeard.cpp" line="+20"/>
        <source>The store</source>
        <comment>How did you hear: answer</comment>
        <translation>스토어</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Google or another search engine</source>
        <comment>How did you hear: answer</comment>
        <translation>Google 또는 다른 검색 엔진</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A friend or coworker</source>
        <comment>How did you hear: answer</comment>
        <translation>친구나 동료</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reddit, X or another social site</source>
        <comment>How did you hear: answer</comment>
        <translation>Reddit, X 또는 다른 SNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An AI chat like ChatGPT or Claude</source>
        <comment>How did you hear: answer</comment>
        <translation>ChatGPT나 Claude 같은 AI 채팅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Hunt or an app directory</source>
        <comment>How did you hear: answer</comment>
        <translation>Product Hunt 또는 앱 소개 사이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere else</source>
        <comment>How did you hear: answer</comment>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>ImprovePrompt</name>
    <message>
        <location filename="../OrvalinCore/AI/ImprovePrompt.cpp" line="+85"/>
        <source>Improve uses your own AI key, so the better prompt comes from the model you chose.</source>
        <translation>&apos;개선&apos;은 내 AI 키를 사용하므로, 더 나은 프롬프트는 내가 고른 모델이 만듭니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improve uses the AI built into this device. Your prompt stays on the device.</source>
        <translation>&apos;개선&apos;은 이 기기에 내장된 AI를 사용합니다. 프롬프트는 기기 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy the request, paste it into ChatGPT or Gemini, then paste the better prompt back here.</source>
        <translation>요청을 복사해 ChatGPT나 Gemini에 붙여넣은 다음, 개선된 프롬프트를 여기에 다시 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied. Paste it into ChatGPT or Gemini.</source>
        <translation>복사했습니다. ChatGPT나 Gemini에 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or copy the request and paste it into ChatGPT or Gemini.</source>
        <translation>또는 요청을 복사해 ChatGPT나 Gemini에 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>InsertionError</name>
    <message>
        <location filename="../OrvalinServices/Text/InsertionError.cpp" line="+10"/>
        <source>No app to insert into. Click into an app, then try again.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>입력할 앱이 없습니다. 앱을 클릭한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied. Press Ctrl V to paste.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>복사했습니다. Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused while a password field is active.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>암호 입력란이 활성화된 동안 일시 중지되었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>앱을 전환해서 프롬프트를 클립보드에 넣었습니다. Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin&apos;s window kept the keyboard, so the prompt is on your clipboard. Click into your app and press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer, when the keyboard stayed with Orvalin&apos;s own window after a vanel was chosen, so nothing was typed into the user&apos;s app.</extracomment>
        <translation>Orvalin 창이 키보드를 넘겨주지 않아 프롬프트를 클립보드에 넣었습니다. 앱을 클릭한 뒤 Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>입력이 중단되어 프롬프트를 클립보드에 넣었습니다. Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>KeyValueSyncTransport</name>
    <message>
        <location filename="../OrvalinServices/Sync/KeyValueSyncTransport.cpp" line="+110"/>
        <source>Your sync folder has counted as many changes as it can. Choose a new, empty sync folder in Settings to go on syncing.</source>
        <extracomment>Status line: the sync folder&apos;s count of changes cannot go higher</extracomment>
        <translation>동기화 폴더가 셀 수 있는 변경 횟수의 한도에 도달했습니다. 계속 동기화하려면 설정에서 비어 있는 새 동기화 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>KeyboardLayout</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/KeyboardLayout.cpp" line="+9"/>
        <source>Flower</source>
        <comment>Keyboard layout choice</comment>
        <translation>꽃</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half</source>
        <comment>Keyboard layout choice: half a flower</comment>
        <translation>반원</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <comment>Keyboard layout choice</comment>
        <translation>행</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../Platform/SecretServiceKeychain.cpp" line="+135"/>
        <source>No keyring is running on this computer, so nothing was saved. Start your desktop&apos;s keyring and try again.</source>
        <translation>이 컴퓨터에서 키링이 실행되고 있지 않아 아무것도 저장되지 않았습니다. 데스크톱의 키링을 시작하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyring is locked and was not unlocked, so nothing was saved. Unlock it and try again.</source>
        <translation>키링이 잠겨 있고 잠금 해제되지 않아 아무것도 저장되지 않았습니다. 잠금을 해제하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The keyring did not answer within %1 seconds, so it may not have been saved. If it asks for its password, unlock it and try again.</source>
        <extracomment>%1 is a whole number of seconds</extracomment>
        <translation>키링이 %1초 안에 응답하지 않아 저장되지 않았을 수 있습니다. 암호를 요구하면 잠금을 해제하고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The keyring did not save it: %1</source>
        <extracomment>%1 is the keyring&apos;s own reason, often in English</extracomment>
        <translation>키링에 저장하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>Localized</name>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/DefaultVanels.cpp" line="+12"/>
        <source>Research</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>조사</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Research the following thoroughly. Identify important facts, context, evidence, contradictions, risks, and anything else necessary to understand it properly.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>다음 내용을 철저히 조사하세요. 제대로 이해하는 데 필요한 중요한 사실, 맥락, 근거, 모순, 위험 요소 등을 모두 찾아 주세요.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rewrite</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rewrite the following to improve clarity, structure and readability while preserving the intended meaning.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>다음 글을 원래 의도한 의미는 유지하면서 명확성, 구조, 가독성이 좋아지도록 다시 써 주세요.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shorten</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>줄이기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the following significantly more concise without removing important information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>중요한 정보는 빼지 말고 다음 글을 훨씬 간결하게 만들어 주세요.

{{selection}}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Explain</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explain the following clearly and simply. Assume I am intelligent but unfamiliar with the subject.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>다음 내용을 명확하고 쉽게 설명해 주세요. 저는 이해력은 있지만 이 주제에는 익숙하지 않다고 가정하세요.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summarize</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>요약</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summarize the following. Preserve the most important facts, conclusions and actionable information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>다음 내용을 요약해 주세요. 가장 중요한 사실, 결론, 실행 가능한 정보는 남겨 주세요.

{{selection}}</translation>
    </message>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/Vanel.cpp" line="+17"/>
        <source>Clipboard</source>
        <extracomment>Name of the vanel that opens the clipboard history, and of the clipboard&apos;s ring</extracomment>
        <translation>클립보드</translation>
    </message>
</context>
<context>
    <name>LockDelay</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/LockDelay.cpp" line="+22"/>
        <source>every time</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>매번</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a minute</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>1분 후</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after five minutes</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>5분 후</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after an hour</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>1시간 후</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>when I quit Orvalin</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>Orvalin을 종료할 때</translation>
    </message>
</context>
<context>
    <name>LockGate</name>
    <message>
        <location filename="../OrvalinAppKit/Lock/LockGate.cpp" line="+23"/>
        <source>Orvalin is locked</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Orvalin이 잠겨 있습니다</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The lock cannot work on this computer: it has no way to check your password here.</source>
        <comment>Shown to the customer</comment>
        <translation>이 컴퓨터에서는 암호를 확인할 방법이 없어 잠금을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+102"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>이 빌드에서는 Orvalin의 이 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your change was not saved</source>
        <translation>변경 사항이 저장되지 않았습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+415"/>
        <location line="+51"/>
        <location line="+32"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="+81"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="+94"/>
        <location line="+80"/>
        <location line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+49"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>add a prompt</source>
        <translation>프롬프트 추가</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>add a workflow</source>
        <translation>워크플로 추가</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>You have the latest prompts.</source>
        <extracomment>Notice on the Packs tab after a check that found nothing new</extracomment>
        <translation>최신 프롬프트를 사용 중입니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remove %1?</source>
        <extracomment>Alert title; %1 is a prompt pack&apos;s name</extracomment>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>%1의 프롬프트 %n개도 함께 제거됩니다. 직접 작성한 프롬프트는 그대로 남습니다. %1은(는) 나중에 다시 추가할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete the account for %1?</source>
        <extracomment>%1 is the account&apos;s e-mail address</extracomment>
        <translation>%1의 계정을 삭제할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+233"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-149"/>
        <location line="+62"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>open Orvalin settings</source>
        <translation>Orvalin 설정 열기</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The language was not changed</source>
        <translation>언어가 변경되지 않았습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>edit your prompts</source>
        <translation>프롬프트 편집</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 belongs to a pack</source>
        <extracomment>Alert title; %1 is a vanel&apos;s name</extracomment>
        <translation>%1은(는) 팩에 속해 있습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however you like.</source>
        <translation>팩 프롬프트는 저희가 개선할 때마다 새로 고쳐집니다. 내 사본을 만들면 원하는 대로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make a Copy</source>
        <translation>사본 만들기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The copy was not made</source>
        <translation>사본을 만들지 못했습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>change your prompts</source>
        <translation>프롬프트 변경</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vanel was not changed</source>
        <translation>바넬이 변경되지 않았습니다</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New Prompts in %1…</source>
        <extracomment>Menu item. %1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>%1의 새 프롬프트…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="-16"/>
        <source>The MCP server comes with the download from %1.</source>
        <extracomment>%1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>MCP 서버는 %1에서 받는 다운로드에 포함되어 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Orvalin to Claude Desktop?</source>
        <translation>Claude Desktop에 Orvalin을 추가할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards.</source>
        <translation>Claude Desktop에서 프롬프트 목록을 보고 사용할 수 있게 됩니다. Claude Desktop의 설정 파일이 변경되며, 변경 전 사본이 같은 위치에 보관됩니다. 추가한 후 Claude Desktop을 종료했다가 다시 여세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.</source>
        <translation>추가했습니다. Claude Desktop을 종료했다가 다시 열면 프롬프트 목록에 프롬프트가 표시됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Claude Desktop&apos;s settings file has a layout Orvalin leaves alone. Use Copy Setup for Other Apps instead.</source>
        <translation>Claude Desktop의 설정 파일은 Orvalin이 건드리지 않는 형식입니다. 대신 &apos;다른 앱용 설정 복사&apos;를 사용하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not change Claude Desktop&apos;s settings: %1</source>
        <extracomment>%1 is the system&apos;s reason, often in English</extracomment>
        <translation>Claude Desktop의 설정을 변경할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not installed on this computer. Install it, then press this again.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>이 컴퓨터에 %1이(가) 설치되어 있지 않습니다. 설치한 다음 다시 누르세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is asking to add Orvalin. Say yes there.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1이(가) Orvalin 추가를 요청하고 있습니다. 거기에서 허용하세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied. Paste it into a terminal, then start Codex.</source>
        <translation>복사했습니다. 터미널에 붙여넣은 다음 Codex를 시작하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste it into your AI&apos;s chat and send it.</source>
        <translation>AI 채팅에 붙여넣고 보내세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:</source>
        <translation>내 프롬프트를 사용할 수 있도록 Orvalin을 MCP 서버에 추가해 줘. 설정은 다음과 같아:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your %1 key could not be saved in the keyring: %2</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic; %2 the keyring&apos;s reason, often in English</extracomment>
        <translation>%1 키를 키링에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 key is saved in this computer&apos;s keyring.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1 키를 이 컴퓨터의 키링에 저장했습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your %1 key is removed.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1 키를 제거했습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 did not accept that key. Check it and save it again.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1에서 그 키를 받아들이지 않았습니다. 확인하고 다시 저장하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="-2"/>
        <source>Your apps were not changed</source>
        <translation>앱이 변경되지 않았습니다</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This app has no vanels, so only the app goes.</source>
        <extracomment>Alert body</extracomment>
        <translation>이 앱에는 바넬이 없으므로 앱만 삭제됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The 1 vanel on it goes too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>이 앱의 바넬 1개도 영구적으로 삭제됩니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>이 앱의 바넬 %n개도 영구적으로 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete %1?</source>
        <extracomment>Alert title, one line, no full stop; %1 is the name of an app&apos;s set of vanels</extracomment>
        <translation>%1을(를) 삭제할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <comment>Alert button</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <comment>Alert button</comment>
        <translation>유지</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>add a vanel</source>
        <translation>바넬 추가</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-178"/>
        <source>Markdown (*.md)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Prompts (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</source>
        <comment>File dialog filter; keep the patterns in brackets</comment>
        <translation>프롬프트 (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All files (*)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Orvalin Backup.json</source>
        <comment>Suggested file name</comment>
        <translation>Orvalin 백업.json</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back Up</source>
        <comment>Title of the window in which a backup is saved</comment>
        <translation>백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels, your apps, and how you have Orvalin set up.</source>
        <translation>바넬, 앱, Orvalin 설정 내용.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not save that backup</source>
        <translation>백업을 저장할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+71"/>
        <source>Your vanels are untouched. %1</source>
        <extracomment>%1 is a sentence that says why the backup could not be saved</extracomment>
        <translation>바넬은 그대로입니다. %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Open a Backup</source>
        <comment>Title of the window in which a backup is chosen</comment>
        <translation>백업 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Orvalin backup, or a file somebody shared with you.</source>
        <translation>Orvalin 백업 또는 다른 사람이 공유한 파일.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What should happen to what you have now?</source>
        <translation>지금 있는 항목은 어떻게 할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding keeps everything you have and puts the file&apos;s vanels alongside it.</source>
        <translation>복원하면 바넬, 앱, 설정이 이 파일의 내용으로 바뀝니다. 추가하면 지금 있는 항목은 모두 유지하고 파일의 바넬을 함께 넣습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Alongside</source>
        <translation>함께 추가</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put It Back</source>
        <translation>복원</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We could not read that file</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put back</source>
        <translation>복원됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin Prompts.md</source>
        <comment>Suggested file name</comment>
        <translation>Orvalin 프롬프트.md</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as Markdown</source>
        <comment>Title of the window in which the prompts are saved as Markdown</comment>
        <translation>Markdown으로 내보내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts, a heading for each, readable by any AI tool.</source>
        <translation>프롬프트마다 제목이 달려 있어 어떤 AI 도구에서도 읽을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We could not save those prompts</source>
        <translation>프롬프트를 저장할 수 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import your prompts</source>
        <translation>프롬프트 가져오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from OneNote, Google Keep or your notes app and paste it here. Put each prompt&apos;s name on its own line with its words underneath, and a group&apos;s name above its prompts.</source>
        <translation>Markdown, 텍스트, Word, RTF, OpenDocument, Excel, CSV 또는 JSON 파일을 선택하세요. 또는 OneNote, Google Keep, 메모 앱의 메모를 복사해 여기에 붙여넣으세요. 각 프롬프트의 이름은 한 줄에 따로 쓰고 그 아래에 내용을 쓰며, 그룹 이름은 해당 프롬프트 위에 씁니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a File...</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste What I Copied</source>
        <translation>복사한 내용 붙여넣기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import prompts</source>
        <translation>프롬프트 가져오기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Prompts</source>
        <comment>Title of the window in which a file of prompts is chosen</comment>
        <translation>프롬프트 가져오기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.</source>
        <translation>Markdown, 텍스트, Word, RTF, Excel, CSV 또는 JSON 형식의 프롬프트.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That file could not be opened</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON.</source>
        <translation>Orvalin은 Markdown, 텍스트, Word, RTF, OpenDocument, Excel, CSV, JSON을 읽을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing copied yet</source>
        <translation>아직 복사한 내용이 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied.</source>
        <translation>프롬프트가 있는 메모를 열고 전체를 선택해 복사한 다음 &apos;복사한 내용 붙여넣기&apos;를 선택하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted prompts</source>
        <translation>붙여넣은 프롬프트</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There were no prompts in that</source>
        <translation>프롬프트가 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put each prompt&apos;s name on its own line with its words underneath, or give it a heading like ## Summarize.</source>
        <translation>각 프롬프트의 이름을 한 줄에 따로 쓰고 그 아래에 내용을 쓰거나, ## 요약 같은 제목을 붙이세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your prompts were not imported</source>
        <translation>프롬프트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Added 1 prompt</source>
        <translation>프롬프트 1개를 추가했습니다</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>프롬프트 %n개를 추가했습니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In 1 group.</source>
        <translation>1개 그룹에 들어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>%n개 그룹에 들어 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+31"/>
        <source>On this computer</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On your iPhone</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>내 iPhone</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerSyncFolder.cpp" line="+18"/>
        <source>Choose Your Sync Folder</source>
        <comment>Title</comment>
        <translation>동기화 폴더 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder your file-sync tool shares between your computers.</source>
        <translation>파일 동기화 도구가 컴퓨터 간에 공유하는 폴더.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/CheckForUpdatesAction.cpp" line="+12"/>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/MainMenu.cpp" line="+87"/>
        <location line="+1"/>
        <source>About Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Orvalin 정보</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin %1</source>
        <comment>About box; %1 is the version</comment>
        <extracomment>%1 is a version, such as 2.4</extracomment>
        <translation>Orvalin %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings...</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>설정…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Orvalin 숨기기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Orvalin 종료</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>창</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvalin Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Orvalin 도움말</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to Us</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>문의하기</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/HeardPage.cpp" line="+86"/>
        <source>How did you hear about Orvalin?</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin을 어떻게 알게 되셨나요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick one. It helps us find more people like you.</source>
        <comment>Walkthrough window</comment>
        <translation>하나를 골라 주세요. 여러분 같은 분들을 더 찾는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/LockPage.cpp" line="+25"/>
        <source>Lock your prompts</source>
        <comment>Walkthrough window</comment>
        <translation>프롬프트 잠그기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Require %1</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock switch; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>%1 요구</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>your password</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page, fills %1 in &quot;Require %1&quot; and &quot;Orvalin asks for %1 before...&quot;</extracomment>
        <translation>암호</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin asks for %1 before the flower opens, before Orvalin opens, or before your prompts change.</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>꽃을 열기 전, Orvalin을 열기 전, 프롬프트를 변경하기 전에 Orvalin이 %1을(를) 요구합니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/MakeItYoursPage.cpp" line="+195"/>
        <source>Make it yours</source>
        <comment>Walkthrough window</comment>
        <translation>나만의 스타일로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a flower and a color. You can change them any time in Settings.</source>
        <comment>Walkthrough window</comment>
        <translation>꽃과 색상을 고르세요. 설정에서 언제든지 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/OnboardingView.cpp" line="+117"/>
        <source>Done</source>
        <comment>Walkthrough window</comment>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <comment>Walkthrough window</comment>
        <translation>계속</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionPage.cpp" line="+30"/>
        <source>Orvalin works through two plain desktop features: the Services menu and the clipboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin은 서비스 메뉴와 클립보드라는 두 가지 기본 데스크톱 기능으로 작동합니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give Open in Orvalin its own shortcut in your desktop&apos;s keyboard settings, to open your vanels from the keyboard.</source>
        <comment>Walkthrough window</comment>
        <translation>키보드로 바넬을 열려면 데스크톱의 키보드 설정에서 &apos;Orvalin에서 열기&apos;에 전용 단축키를 지정하세요.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What you select and type goes only to the app you are in.</source>
        <comment>Walkthrough window</comment>
        <translation>선택하고 입력한 내용은 현재 사용 중인 앱에만 전달됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts stay on this computer, or sync encrypted with a code only you have.</source>
        <comment>Walkthrough window</comment>
        <translation>프롬프트는 이 컴퓨터에 보관되거나, 나만 가진 코드로 암호화되어 동기화됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin steps aside whenever a password field is open.</source>
        <comment>Walkthrough window</comment>
        <translation>암호 입력란이 열려 있으면 Orvalin은 항상 물러나 있습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your desktop asks again at every start of Orvalin: it cannot keep your answer.</source>
        <comment>Walkthrough window, under the permission; the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>데스크톱은 Orvalin을 시작할 때마다 다시 묻습니다. 답을 기억해 둘 수 없기 때문입니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your desktop is asking now: answer its question to let Orvalin type.</source>
        <comment>Walkthrough window, in place of the button while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>지금 데스크톱이 묻고 있습니다. Orvalin이 입력할 수 있도록 질문에 답하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open Privacy Settings</source>
        <comment>Walkthrough window</comment>
        <translation>개인 정보 보호 설정 열기</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/TryItPage.cpp" line="+25"/>
        <source>Try it now</source>
        <comment>Walkthrough window</comment>
        <translation>지금 해 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a vanel. Its prompt joins the note, and the answer shows below.</source>
        <comment>Walkthrough window</comment>
        <translation>바넬을 클릭하세요. 프롬프트가 메모에 더해지고 답변이 아래에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WelcomePage.cpp" line="+19"/>
        <source>Welcome to Orvalin</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each vanel holds a prompt you use often. Click the flower, pick a vanel, and the prompt lands right where you are typing.</source>
        <comment>Walkthrough window</comment>
        <translation>각 바넬에는 자주 쓰는 프롬프트가 담겨 있습니다. 꽃을 클릭하고 바넬을 고르면 입력 중인 위치에 프롬프트가 들어갑니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or press %1 in any app to open your vanels.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>또는 어느 앱에서나 %1을(를) 눌러 바넬을 여세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WidgetsPage.cpp" line="+28"/>
        <source>On your desktop</source>
        <comment>Walkthrough window</comment>
        <translation>데스크톱에서</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels sit in a widget. Click one to copy its prompt.</source>
        <comment>Walkthrough window</comment>
        <translation>바넬이 위젯에 표시됩니다. 클릭하면 프롬프트가 복사됩니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open %1 from your applications menu, or run %2.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is the desktop widget&apos;s name in the applications menu; %2 the command that starts it, kept as it is</extracomment>
        <translation>애플리케이션 메뉴에서 %1을(를) 열거나 %2을(를) 실행하세요.</translation>
    </message>
</context>
<context>
    <name>OnboardingWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/OnboardingWindowController.cpp" line="+169"/>
        <source>Welcome to Orvalin</source>
        <comment>Title</comment>
        <translation>Orvalin에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>OrvalinService</name>
    <message>
        <location filename="../OrvalinCommand/AppBus.cpp" line="+8"/>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-3"/>
        <source>Select some text first, then choose Open in Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>먼저 텍스트를 선택한 다음 &apos;Orvalin에서 열기&apos;를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Execution/OrvalinService.cpp" line="+46"/>
        <source>No vanel gave a text; the selection stays as it is.</source>
        <comment>Shown to the customer</comment>
        <translation>텍스트를 돌려준 바넬이 없습니다. 선택 영역은 그대로입니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected text is too long for Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>선택한 텍스트가 너무 길어 Orvalin에서 처리할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OwnerCheck</name>
    <message>
        <location filename="../Platform/Linux/PamOwnerCheck.cpp" line="+82"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>OwnerPasswordDialog</name>
    <message>
        <location filename="../OrvalinUI/Lock/OwnerPasswordDialog.cpp" line="+16"/>
        <source>Orvalin</source>
        <comment>Window title of the password question</comment>
        <translation>Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter your password to allow this.</source>
        <comment>Below the reason</comment>
        <translation>허용하려면 암호를 입력하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <comment>Placeholder of the password field</comment>
        <translation>암호</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow</source>
        <comment>Button that sends the password</comment>
        <translation>허용</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Orvalin is trying to %1.</source>
        <comment>The reason completes the sentence</comment>
        <extracomment>%1 is the reason, a phrase that completes the sentence, such as &quot;open the flower&quot;</extracomment>
        <translation>Orvalin에서 다음 작업을 하려고 합니다: %1.</translation>
    </message>
</context>
<context>
    <name>PackCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCoordinator.cpp" line="+144"/>
        <source>New prompts arrived in %1.</source>
        <extracomment>%1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>%1에 새 프롬프트가 도착했습니다.</translation>
    </message>
</context>
<context>
    <name>PackService</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCatalogue.cpp" line="+12"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>%1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack arrived damaged. We will look into it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>팩이 손상된 상태로 도착했습니다. 저희가 확인하겠습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack has been retired.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>이 팩은 더 이상 제공되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PackStatus</name>
    <message>
        <location filename="../OrvalinCore/Models/Packs/PackStatus.cpp" line="+14"/>
        <source>We could not get the latest update. %1</source>
        <extracomment>Pack status line; %1 is a sentence that says why</extracomment>
        <translation>최신 업데이트를 받지 못했습니다. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is ready.</source>
        <extracomment>Pack status line</extracomment>
        <translation>업데이트가 준비되었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Pack status line</extracomment>
        <translation>최신 상태입니다.</translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+67"/>
        <source>Prompt packs</source>
        <extracomment>Section title of the Packs page, shown upper-case</extracomment>
        <translation>프롬프트 팩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets of prompts we keep sharpening. Subscribe once and yours stay current.</source>
        <translation>저희가 계속 다듬는 프롬프트 모음입니다. 한 번 구독하면 항상 최신 상태로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 prompt</source>
        <translation>프롬프트 1개</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts</source>
        <extracomment>%n is how many prompts the pack holds</extracomment>
        <translation>
            <numerusform>프롬프트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for New Prompts</source>
        <translation>새 프롬프트 확인</translation>
    </message>
</context>
<context>
    <name>PermissionCopy</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionCopy.cpp" line="+8"/>
        <source>Accessibility access needed</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>접근성 권한 필요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are all set</source>
        <comment>Onboarding / Settings heading, once granted</comment>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your desktop keeps this behind a switch. Turn it on and Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body</comment>
        <translation>데스크톱에서 이 기능은 스위치로 꺼져 있습니다. 켜면 Orvalin이 선택한 텍스트를 읽고 사용 중인 앱에 입력할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body, once granted</comment>
        <translation>Orvalin이 선택한 텍스트를 읽고 사용 중인 앱에 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PortalDesktop</name>
    <message>
        <location filename="../Platform/Portal/PortalDesktop.cpp" line="+95"/>
        <source>%1 offers no remote desktop portal: text cannot be typed or pasted into other apps.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the desktop&apos;s name, such as GNOME</extracomment>
        <translation>%1에 원격 데스크톱 포털이 없습니다. 다른 앱에 텍스트를 입력하거나 붙여넣을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreferencesModel</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesModel.cpp" line="+14"/>
        <source>Vanels</source>
        <comment>Settings tab</comment>
        <translation>바넬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workflows</source>
        <comment>Settings tab</comment>
        <translation>워크플로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs</source>
        <comment>Settings tab</comment>
        <translation>팩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apps</source>
        <comment>Settings tab</comment>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard</source>
        <comment>Settings tab</comment>
        <translation>클립보드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <comment>Settings tab</comment>
        <translation>디자인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI</source>
        <comment>Settings tab</comment>
        <translation>AI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <comment>Settings tab</comment>
        <translation>일반</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>your password</source>
        <comment>Name of the owner check</comment>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesView.cpp" line="+286"/>
        <source>Two ways to use Orvalin</source>
        <translation>Orvalin을 사용하는 두 가지 방법</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <translation>텍스트를 선택한 다음 서비스 &gt; Orvalin에서 열기를 선택하세요. 바넬을 고르면 그 자리에서 선택 영역이 바뀝니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <translation>또는 꽃을 클릭하고 바넬을 고른 다음 Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Privacy Settings</source>
        <translation>개인 정보 보호 설정 열기</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your vanels</source>
        <translation>내 바넬</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your workflows</source>
        <translation>내 워크플로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.</source>
        <translation>워크플로는 바넬을 클릭하면 링크나 앱을 엽니다. 프롬프트와 함께 꽃에 놓입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This page is not available in this build yet.</source>
        <translation>이 빌드에서는 아직 이 페이지를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Add Vanel</source>
        <translation>바넬 추가</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Prompts</source>
        <translation>프롬프트 가져오기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrange</source>
        <translation>정렬</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No workflows yet.</source>
        <translation>아직 워크플로가 없습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Workflow</source>
        <translation>워크플로 추가</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/Presence.cpp" line="+17"/>
        <source>Turn %1 on before you turn off %2. Orvalin needs one of them to open.</source>
        <comment>Refusal when the last way to open Orvalin would be switched off</comment>
        <extracomment>%1 and %2 are ways to open the app: &quot;the panel icon&quot; and &quot;the button&quot;, translated as such</extracomment>
        <translation>%2을(를) 끄기 전에 %1을(를) 켜세요. Orvalin을 열려면 둘 중 하나가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>ProviderButtons</name>
    <message>
        <location filename="../OrvalinUI/Account/ProviderButtons.cpp" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>Apple로 로그인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Google</source>
        <translation>Google로 로그인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Microsoft</source>
        <translation>Microsoft로 로그인</translation>
    </message>
</context>
<context>
    <name>QRCodeImage</name>
    <message>
        <location filename="../OrvalinUI/Account/QRCodeImage.cpp" line="+15"/>
        <source>A QR code for adding a device</source>
        <extracomment>VoiceOver label for the QR code image</extracomment>
        <translation>기기 추가용 QR 코드</translation>
    </message>
</context>
<context>
    <name>RingStyle</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/RingStyle.cpp" line="+8"/>
        <source>Glass</source>
        <comment>Ring fill style</comment>
        <translation>유리</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring fill style</comment>
        <translation>꽃 색상</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <comment>Ring label color</comment>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Ring label color</comment>
        <translation>흰색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <comment>Ring label color</comment>
        <translation>검은색</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring label color</comment>
        <translation>꽃 색상</translation>
    </message>
</context>
<context>
    <name>SandboxedUsage</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/SandboxedUsage.cpp" line="+7"/>
        <source>Two ways to use Orvalin</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Orvalin을 사용하는 두 가지 방법</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>텍스트를 선택한 다음 서비스 &gt; Orvalin에서 열기를 선택하세요. 바넬을 고르면 그 자리에서 선택 영역이 바뀝니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>또는 꽃을 클릭하고 바넬을 고른 다음 Ctrl+V를 눌러 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>SettingsCopy</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/SettingsCopy.cpp" line="+217"/>
        <source>turn off a lock</source>
        <comment>Completes: Orvalin is trying to ...</comment>
        <translation>잠금 끄기</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the panel icon</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>패널 아이콘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the button</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>버튼</translation>
    </message>
</context>
<context>
    <name>SettingsLockPage</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/SettingsLockPage.cpp" line="+45"/>
        <source>The keyboard keeps working as usual.</source>
        <translation>키보드는 평소처럼 작동합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On</source>
        <comment>Lock row value</comment>
        <translation>켬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Lock row value</comment>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Require %1 to unlock</source>
        <comment>Toggle label</comment>
        <extracomment>Toggle label; %1 names the owner check, such as &quot;your password&quot;</extracomment>
        <translation>잠금 해제 시 %1 요구</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening the flower</source>
        <translation>꽃을 열 때</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening Orvalin</source>
        <translation>Orvalin을 열 때</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your prompts</source>
        <translation>프롬프트를 변경할 때</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before</source>
        <translation>확인 시점</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ask again</source>
        <translation>다시 확인</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/RateAndShareActions.cpp" line="+27"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:</source>
        <comment>Share Orvalin in a software-store copy, the words before the link</comment>
        <translation>같은 AI 지시문을 매번 다시 입력하지 마세요. Orvalin은 가장 좋은 프롬프트를 모든 앱의 작은 꽃에 담아 둡니다. 바넬을 고르면 입력하는 곳에 프롬프트가 들어갑니다. iPhone, iPad, Linux에서 무료:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:</source>
        <comment>Share Orvalin, the words before the link</comment>
        <translation>같은 AI 지시문을 매번 다시 입력하지 마세요. Orvalin은 가장 좋은 프롬프트를 모든 앱의 작은 꽃에 담아 둡니다. 바넬을 고르면 입력하는 곳에 프롬프트가 들어갑니다. Mac, Windows, Linux, iPhone, iPad, Android에서 무료:</translation>
    </message>
</context>
<context>
    <name>SharedPromptView</name>
    <message>
        <location filename="../OrvalinUI/SharedPromptView/SharedPromptView.cpp" line="+77"/>
        <source>Someone shared this workflow with you</source>
        <translation>누군가 이 워크플로를 공유했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Someone shared this prompt with you</source>
        <translation>누군가 이 프롬프트를 공유했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clicking this workflow&apos;s vanel opens a link, an app or a Shortcut. Keep the workflow if you trust whoever sent it.</source>
        <translation>이 워크플로의 바넬을 클릭하면 링크, 앱 또는 단축어가 열립니다. 보낸 사람을 신뢰할 수 있을 때만 워크플로를 보관하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This prompt is text, and it goes on your flower.</source>
        <translation>이 프롬프트는 텍스트이며 꽃에 추가됩니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clicking its vanel opens this link:</source>
        <comment>Shared prompt window, above the link</comment>
        <translation>바넬을 클릭하면 이 링크가 열립니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel opens this app:</source>
        <comment>Shared prompt window, above the app</comment>
        <translation>바넬을 클릭하면 이 앱이 열립니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel runs this Shortcut:</source>
        <comment>Shared prompt window, above the Shortcut</comment>
        <translation>바넬을 클릭하면 이 단축어가 실행됩니다:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No thanks</source>
        <translation>괜찮습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep it</source>
        <translation>보관</translation>
    </message>
</context>
<context>
    <name>SharedPromptWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/SharedPromptWindowController.cpp" line="+43"/>
        <source>Shared workflow</source>
        <comment>Title</comment>
        <translation>공유된 워크플로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared prompt</source>
        <comment>Title</comment>
        <translation>공유된 프롬프트</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shared vanel was not kept</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>공유된 바넬을 보관하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>SharedUsageView</name>
    <message>
        <location filename="../OrvalinGlance/Usage/SharedUsageView.cpp" line="+124"/>
        <source>From your Mac, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>내 Mac 기준, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From your computer, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>내 컴퓨터 기준, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1% left</source>
        <comment>AI usage under a flower, what is left of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>%1% 남음</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% used</source>
        <comment>AI usage under a flower, what is used of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>%1% 사용</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/SingleInstance.cpp" line="+220"/>
        <source>The running Orvalin did not answer.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>실행 중인 Orvalin이 응답하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The running Orvalin belongs to another user.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>실행 중인 Orvalin은 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The running Orvalin did not take the arguments.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>실행 중인 Orvalin이 인수를 받지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+186"/>
        <location line="+2"/>
        <source>Orvalin cannot type yet</source>
        <comment>Menu item</comment>
        <translation>Orvalin이 아직 입력할 수 없습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orvalin is ready</source>
        <comment>Menu item</comment>
        <translation>Orvalin 준비 완료</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 (build %2)</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the version, such as 2.4.1; %2 the number of this build of it</extracomment>
        <translation>버전 %1(빌드 %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in as %1</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>%1(으)로 로그인됨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Settings…</source>
        <comment>Menu item</comment>
        <translation>계정 설정…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out</source>
        <comment>Menu item</comment>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow Orvalin to Type for You…</source>
        <comment>Menu item</comment>
        <translation>Orvalin이 대신 입력하도록 허용…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>To use %1, bind it in the desktop&apos;s settings</source>
        <comment>Menu item</comment>
        <extracomment>%1 is a key combination, such as Alt+Space</extracomment>
        <translation>%1을(를) 사용하려면 데스크톱 설정에서 지정하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Bind Command</source>
        <comment>Menu item</comment>
        <translation>지정 명령 복사</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Vanels</source>
        <comment>Menu item</comment>
        <translation>바넬 열기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <comment>Menu item</comment>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Prompts Right Away</source>
        <comment>Menu item</comment>
        <translation>프롬프트 바로 보내기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unlock to Show…</source>
        <comment>Menu item</comment>
        <translation>잠금 해제하여 보기…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recently Used</source>
        <comment>Menu item</comment>
        <translation>최근 사용</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>숨긴 바넬 %n개 보기</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 1 Hidden Vanel</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows the one hidden vanel again while names are locked</extracomment>
        <translation>숨긴 바넬 1개 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show %1</source>
        <comment>Menu item</comment>
        <translation>%1 보기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vanel Labels</source>
        <comment>Menu item</comment>
        <translation>바넬 레이블</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Preview on Hover</source>
        <comment>Menu item</comment>
        <translation>마우스를 올리면 미리 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide in Full Screen</source>
        <comment>Menu item</comment>
        <translation>전체 화면에서 숨기기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peek Before Inserting</source>
        <comment>Menu item</comment>
        <translation>삽입 전에 미리 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Flower Open</source>
        <comment>Menu item</comment>
        <translation>꽃 열어 두기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appearance</source>
        <comment>Menu item</comment>
        <translation>모양</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Launch at Login</source>
        <comment>Menu item</comment>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock Button Position</source>
        <comment>Menu item</comment>
        <translation>버튼 위치 고정</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+68"/>
        <source>Text Size</source>
        <comment>Menu item</comment>
        <translation>텍스트 크기</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Settings…</source>
        <comment>Menu item</comment>
        <translation>설정…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a Sample Conflict</source>
        <comment>Menu item</comment>
        <translation>충돌 예시 보기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sync Across All Devices and Platforms…</source>
        <comment>Menu item</comment>
        <translation>모든 기기 및 플랫폼에서 동기화…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share Orvalin…</source>
        <comment>Menu item</comment>
        <translation>Orvalin 공유…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock</source>
        <comment>Menu item</comment>
        <translation>잠금</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rate Orvalin</source>
        <comment>Menu item</comment>
        <translation>Orvalin 평가하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <comment>Menu item</comment>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <comment>Menu item</comment>
        <translation>웹사이트 방문</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <comment>Menu item</comment>
        <translation>시작 가이드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feature Request…</source>
        <comment>Menu item</comment>
        <translation>기능 요청…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <comment>Menu item</comment>
        <translation>버그 신고…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu item</comment>
        <translation>Orvalin 종료</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match device</source>
        <comment>Menu item</comment>
        <translation>기기 설정에 맞춤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>언어</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/UsageMenuItems.cpp" line="+142"/>
        <source>AI Usage Settings…</source>
        <comment>Menu item</comment>
        <translation>AI 사용량 설정…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show My AI Usage…</source>
        <comment>Menu item</comment>
        <translation>내 AI 사용량 보기…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AI Usage</source>
        <comment>Menu item</comment>
        <translation>AI 사용량</translation>
    </message>
</context>
<context>
    <name>SummonKeysText</name>
    <message>
        <location filename="../OrvalinUI/Text/SummonKeysText.cpp" line="+24"/>
        <source>Off</source>
        <comment>Shortcut choice: no key opens the vanels</comment>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>SyncCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncCoordinator.cpp" line="+8"/>
        <source>On this computer</source>
        <extracomment>Sync conflict screen, this device&apos;s own name</extracomment>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On your other device</source>
        <extracomment>Sync conflict screen, the other side&apos;s device name</extracomment>
        <translation>다른 기기</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunner.cpp" line="+49"/>
        <source>Install Orvalin from %1 or your software store to carry your prompts through your sync folder.</source>
        <extracomment>Shown to the customer, why sync is off; %1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>동기화 폴더로 프롬프트를 옮기려면 %1 또는 소프트웨어 스토어에서 Orvalin을 설치하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose your sync folder in Settings to carry your prompts between your computers.</source>
        <extracomment>Shown to the customer, why sync is off</extracomment>
        <translation>컴퓨터 간에 프롬프트를 옮기려면 설정에서 동기화 폴더를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerConflicts.cpp" line="+41"/>
        <location line="+18"/>
        <source>Deleted</source>
        <extracomment>Sync conflict screen, what happened to this prompt
----------
Sync conflict screen, what happened to this board</extracomment>
        <translation>삭제됨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vanel set that opens first</source>
        <extracomment>Sync conflict screen, describes a board</extracomment>
        <translation>가장 먼저 열리는 바넬 세트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your vanel sets</source>
        <translation>바넬 세트 중 하나</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2.</source>
        <extracomment>Sync conflict screen, settings summary: flower shape and color; %1 is a flower&apos;s name, %2 a colour&apos;s name, both as the design tab shows them</extracomment>
        <translation>%2 %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use whatever is on the clipboard</source>
        <extracomment>Sync conflict screen, what happens when nothing is selected</extracomment>
        <translation>클립보드의 내용 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>insert the instruction on its own</source>
        <translation>지시문만 삽입</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When nothing is selected: %1.</source>
        <extracomment>Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it</extracomment>
        <translation>아무것도 선택하지 않았을 때: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on</source>
        <extracomment>Sync conflict screen, a setting is switched on / off</extracomment>
        <translation>켬</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also copy what a vanel inserts: %1.</source>
        <extracomment>Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here</extracomment>
        <translation>바넬이 삽입한 내용도 복사: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+59"/>
        <source>Your settings</source>
        <extracomment>Sync conflict screen, name of the settings record</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Removed</source>
        <extracomment>Sync conflict screen, what happened to a pack</extracomment>
        <translation>제거됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flowers</source>
        <extracomment>How usage shows: flowers</extracomment>
        <translation>꽃</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars</source>
        <extracomment>How usage shows: bars</extracomment>
        <translation>막대</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <extracomment>How usage shows: flowers and bars</extracomment>
        <translation>둘 다</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>counting down</source>
        <extracomment>Sync conflict screen, usage counts what is left / what is used</extracomment>
        <translation>감소</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>counting up</source>
        <translation>증가</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI usage: %1, %2.</source>
        <extracomment>Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them</extracomment>
        <translation>AI 사용량: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 in %3.</source>
        <extracomment>Sync conflict screen, one AI&apos;s usage flower and color; %1 is an AI service&apos;s name, %2 a flower&apos;s name, %3 a colour&apos;s name</extracomment>
        <translation>%1: %3 %2.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+6"/>
        <source>That recovery code does not open these prompts.</source>
        <extracomment>Status line</extracomment>
        <translation>그 복구 코드로는 이 프롬프트를 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We could not reach %1.</source>
        <extracomment>Fallback error message; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>%1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Waiting on you.</source>
        <extracomment>Status line</extracomment>
        <translation>사용자의 선택을 기다리는 중입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Status line</extracomment>
        <translation>최신 상태입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synced.</source>
        <extracomment>Status line</extracomment>
        <translation>동기화되었습니다.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>“%1”</source>
        <extracomment>Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels</extracomment>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One synced record from another computer could not be read and was set aside.</source>
        <extracomment>Status line: a synced record made on another computer could not be read and is kept aside</extracomment>
        <translation>다른 컴퓨터에서 동기화된 레코드 1개를 읽을 수 없어 따로 보관했습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>다른 컴퓨터에서 동기화된 레코드 %n개를 읽을 수 없어 따로 보관했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>one from another computer</source>
        <extracomment>Status line, after the names of the records set aside: one more, made on another computer</extracomment>
        <translation>다른 컴퓨터에서 온 1개</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>다른 컴퓨터에서 온 %n개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One synced record could not be read and was set aside: %1.</source>
        <extracomment>Status line: a synced record that could not be read is kept aside; %1 names it</extracomment>
        <translation>동기화된 레코드 1개를 읽을 수 없어 따로 보관했습니다: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>동기화된 레코드 %n개를 읽을 수 없어 따로 보관했습니다: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One synced record is still set aside.</source>
        <extracomment>Status line: a synced record named earlier is still kept aside</extracomment>
        <translation>동기화된 레코드 1개가 아직 따로 보관되어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>동기화된 레코드 %n개가 아직 따로 보관되어 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSealingError</name>
    <message>
        <location filename="../OrvalinCore/Sync/SyncSealingError.cpp" line="+10"/>
        <source>That recovery code does not open these prompts. Check it and try again.</source>
        <extracomment>Sync error</extracomment>
        <translation>그 복구 코드로는 이 프롬프트를 열 수 없습니다. 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>SyncServerFailure</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncServerFailure.cpp" line="+14"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>%1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>로그아웃되었습니다. 계속하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>서버에 문제가 발생했습니다. 1분 후에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>SyncStepsWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncStepsWindowController.cpp" line="+58"/>
        <source>Sync</source>
        <extracomment>Title of the window with the steps for syncing another device</extracomment>
        <translation>동기화</translation>
    </message>
</context>
<context>
    <name>TemplateVariable</name>
    <message>
        <location filename="../OrvalinCore/Templating/TemplateVariable.cpp" line="+34"/>
        <source>the text you selected</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{selection}} variable.</extracomment>
        <translation>선택한 텍스트</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>what you last copied</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{clipboard}} variable.</extracomment>
        <translation>마지막으로 복사한 내용</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>today&apos;s date</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{date}} variable.</extracomment>
        <translation>오늘 날짜</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{time}} variable.</extracomment>
        <translation>시각</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the app you are typing in</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{app}} variable.</extracomment>
        <translation>입력 중인 앱</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/TextSize.cpp" line="+24"/>
        <source>Small</source>
        <comment>Text size setting</comment>
        <translation>작게</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard</source>
        <comment>Text size setting</comment>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <comment>Text size setting</comment>
        <translation>크게</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger</source>
        <comment>Text size setting</comment>
        <translation>더 크게</translation>
    </message>
</context>
<context>
    <name>TextSizeRow</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+7"/>
        <source>Text Size</source>
        <comment>Accessibility label, read aloud by screen readers</comment>
        <translation>텍스트 크기</translation>
    </message>
</context>
<context>
    <name>ThisDevice</name>
    <message>
        <location filename="../OrvalinUI/Account/ThisDevice.cpp" line="+17"/>
        <source>Your prompts are encrypted on this computer before they leave it.</source>
        <comment>Account screen</comment>
        <translation>프롬프트는 이 컴퓨터를 떠나기 전에 이 컴퓨터에서 암호화됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPhone before they leave it.</source>
        <comment>Account screen</comment>
        <translation>프롬프트는 이 iPhone을 떠나기 전에 이 iPhone에서 암호화됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPad before they leave it.</source>
        <comment>Account screen</comment>
        <translation>프롬프트는 이 iPad를 떠나기 전에 이 iPad에서 암호화됩니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock your synced prompts on this computer first.</source>
        <comment>Account message</comment>
        <translation>먼저 이 컴퓨터에서 동기화된 프롬프트의 잠금을 해제하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPhone first.</source>
        <comment>Account message</comment>
        <translation>먼저 이 iPhone에서 동기화된 프롬프트의 잠금을 해제하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPad first.</source>
        <comment>Account message</comment>
        <translation>먼저 이 iPad에서 동기화된 프롬프트의 잠금을 해제하세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this computer stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>계정과 그 아래에 동기화된 모든 항목이 모든 기기에서 영구적으로 삭제됩니다. 이 컴퓨터의 바넬은 그대로 남습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPhone stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>계정과 그 아래에 동기화된 모든 항목이 모든 기기에서 영구적으로 삭제됩니다. 이 iPhone의 바넬은 그대로 남습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPad stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>계정과 그 아래에 동기화된 모든 항목이 모든 기기에서 영구적으로 삭제됩니다. 이 iPad의 바넬은 그대로 남습니다.</translation>
    </message>
</context>
<context>
    <name>TransferError</name>
    <message>
        <location filename="../OrvalinCore/ImportExport/TransferError.cpp" line="+10"/>
        <source>That export came from a newer version of Orvalin (format %lld). Update and try again.</source>
        <comment>Refusal when an export file is from a future version</comment>
        <extracomment>%lld is the file&apos;s format number</extracomment>
        <translation>이 내보내기 파일은 더 새로운 버전의 Orvalin에서 만들어졌습니다(형식 %lld). 업데이트한 다음 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>UrlEntryPoints</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/UrlEntryPoints.cpp" line="+32"/>
        <source>That link does not hold a prompt</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>이 링크에는 프롬프트가 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Links are long, and chat apps and email clients cut them. Ask for it again as plain text, or have the sender paste the prompt itself.</source>
        <comment>Alert body</comment>
        <translation>링크가 길어서 채팅 앱과 이메일 프로그램에서 잘립니다. 일반 텍스트로 다시 보내 달라고 하거나, 보낸 사람에게 프롬프트 자체를 붙여넣어 달라고 하세요.</translation>
    </message>
</context>
<context>
    <name>UsageBarCard</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageBarCard.cpp" line="+88"/>
        <source>Resets %1, ahead of pace</source>
        <comment>AI usage bar, used faster than even use</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>%1에 초기화, 예상보다 빠름</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resets %1</source>
        <comment>AI usage bar, when the limit resets</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>%1에 초기화</translation>
    </message>
</context>
<context>
    <name>UsageCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Usage/UsageCoordinator.cpp" line="+173"/>
        <source>Apple Intelligence is on.</source>
        <extracomment>AI usage, the Siri flower</extracomment>
        <translation>Apple Intelligence가 켜져 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn on Apple Intelligence in System Settings.</source>
        <translation>시스템 설정에서 Apple Intelligence를 켜세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 reports status only.</source>
        <extracomment>AI usage, a service with no usage number; %1 is an AI service&apos;s name, such as Gemini</extracomment>
        <translation>%1은(는) 상태만 알려 줍니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not read your usage. Try again in a few minutes.</source>
        <extracomment>AI usage</extracomment>
        <translation>사용량을 읽을 수 없습니다. 몇 분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sign in to Claude to see usage</source>
        <translation>사용량을 보려면 Claude에 로그인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to your ChatGPT account to see your usage.</source>
        <translation>사용량을 보려면 ChatGPT 계정에 로그인하세요.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1% used</source>
        <extracomment>AI usage; %1 is a whole number from 0 to 100</extracomment>
        <translation>%1% 사용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% used, resets %2</source>
        <extracomment>AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)</extracomment>
        <translation>%1% 사용, %2에 초기화</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Working</source>
        <extracomment>AI service status</extracomment>
        <translation>정상 작동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slow replies</source>
        <extracomment>AI service status, when its status page names nothing</extracomment>
        <translation>응답 느림</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline</source>
        <extracomment>AI service status</extracomment>
        <translation>오프라인</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status unknown</source>
        <extracomment>AI service status</extracomment>
        <translation>상태 알 수 없음</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Orvalin. %1. %2</source>
        <comment>Spoken description of the usage icon; %1 is the AI service, %2 its usage line</comment>
        <translation>Orvalin. %1. %2</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageText.cpp" line="+9"/>
        <source>5 hours</source>
        <translation>5시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ActionChoices.cpp" line="+8"/>
        <source>Put it where I am typing</source>
        <translation>입력 중인 위치에 넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace what I have selected</source>
        <translation>선택한 내용 바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy it to the clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a group of prompts</source>
        <translation>프롬프트 그룹 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an app</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run a Shortcut (on your other computers only)</source>
        <extracomment>Editor&apos;s action choice, shown only for a vanel made on another computer whose action runs a Shortcut there; nothing runs it on Linux</extracomment>
        <translation>단축어 실행(다른 컴퓨터에서만)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ask AI, and put its answer where I am typing</source>
        <translation>AI에게 묻고 답변을 입력 중인 위치에 넣기</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ApplicationChooser.cpp" line="+30"/>
        <source>Choose App</source>
        <comment>Title</comment>
        <translation>앱 선택</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose</source>
        <comment>Button</comment>
        <translation>선택</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ImproveSection.cpp" line="+56"/>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="+124"/>
        <source>Improve</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>개선</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Improving…</source>
        <translation>개선 중…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>바꾸기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as New</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>새로 저장</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Try Again</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy Request</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>요청 복사</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use This</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>이것 사용</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/InstructionField.cpp" line="+148"/>
        <source>Read from the document each time this vanel runs, so change the words there.</source>
        <translation>이 바넬을 실행할 때마다 문서에서 읽어 오므로, 문구는 문서에서 바꾸세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Another...</source>
        <comment>Button</comment>
        <translation>다른 문서 선택…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type It Here Instead</source>
        <comment>Button</comment>
        <translation>대신 여기에 입력</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Use a Document Instead...</source>
        <comment>Button</comment>
        <translation>대신 문서 사용…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Works with Word, RTF, OpenDocument, Markdown or plain text.</source>
        <translation>Word, RTF, OpenDocument, Markdown 또는 일반 텍스트를 지원합니다.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ResizeStrip.cpp" line="+16"/>
        <source>Drag to make the box taller</source>
        <translation>드래그하여 상자 높이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resize the instruction box</source>
        <translation>지시문 상자 크기 조절</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="-15"/>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside it</source>
        <translation>내용</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instruction</source>
        <translation>지시문</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What happens</source>
        <translation>동작</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Research</source>
        <translation>조사</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Press Return after it goes in</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>입력 후 Return 키 누르기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a chat box where Return sends. Your prompt goes in and is sent.</source>
        <extracomment>Explains the option &quot;Press Return after it goes in&quot;</extracomment>
        <translation>Return으로 전송하는 채팅 상자용입니다. 프롬프트가 입력된 뒤 전송됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type instead of paste</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>붙여넣기 대신 타이핑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types the words key by key, so slash commands like /review work in Claude, ChatGPT, Cursor and Slack.</source>
        <extracomment>Explains the option &quot;Type instead of paste&quot;; the app names are brand names</extracomment>
        <translation>글자를 한 키씩 입력하므로 Claude, ChatGPT, Cursor, Slack에서 /review 같은 슬래시 명령어가 작동합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On your flower</source>
        <translation>꽃에 표시</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>this group</source>
        <comment>Fallback name for a group with no name yet</comment>
        <translation>이 그룹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A group holds other prompts. To put one inside it, edit that prompt and choose %1 under Group.</source>
        <extracomment>Editor of a group; %1 is the group&apos;s name, &quot;Group&quot; the title of the editor&apos;s group picker</extracomment>
        <translation>그룹에는 다른 프롬프트가 들어갑니다. 프롬프트를 넣으려면 그 프롬프트를 편집하고 &apos;그룹&apos;에서 %1을(를) 선택하세요.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/TemplateVariableChips.cpp" line="+8"/>
        <source>What you have selected</source>
        <translation>선택한 내용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you last copied</source>
        <translation>마지막으로 복사한 내용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app you are in</source>
        <translation>현재 사용 중인 앱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>오늘 날짜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time now</source>
        <translation>현재 시각</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+136"/>
        <source>What replaces your selection</source>
        <translation>선택 영역을 대체할 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets copied</source>
        <translation>복사될 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets sent to AI</source>
        <translation>AI에 보낼 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets inserted</source>
        <translation>삽입될 내용</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the text you had selected</source>
        <translation>선택했던 텍스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whatever you last copied</source>
        <translation>마지막으로 복사한 내용</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix the instruction above to see this.</source>
        <translation>위의 지시문을 고치면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing yet.</source>
        <comment>Preview when the prompt renders to nothing</comment>
        <translation>아직 없습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln자</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorView.cpp" line="+92"/>
        <source>Delete</source>
        <comment>Button</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Vanel</source>
        <comment>Button</comment>
        <translation>바넬 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Button</comment>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/WorkflowTargetField.cpp" line="+59"/>
        <source>Put {{selection}} where what you selected should go in the link.</source>
        <translation>링크에서 선택한 텍스트가 들어갈 자리에 {{selection}}을 넣으세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose App…</source>
        <comment>Button</comment>
        <translation>앱 선택…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Shortcut&apos;s name</source>
        <translation>단축어 이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shortcuts have no counterpart on Linux. The name is kept as it is for your other computers.</source>
        <translation>Linux에는 단축어에 해당하는 기능이 없습니다. 이름은 다른 컴퓨터를 위해 그대로 보관됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcut</source>
        <translation>단축어</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No app chosen yet</source>
        <comment>Workflow editor</comment>
        <translation>아직 선택한 앱이 없습니다</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/VanelEditor/VanelEditorWindowController.cpp" line="+36"/>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add an AI key in Settings, AI to use your own key.</source>
        <comment>Error message</comment>
        <translation>내 키를 사용하려면 설정의 AI에서 AI 키를 추가하세요.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save your changes to this vanel before Orvalin quits?</source>
        <translation>Orvalin을 종료하기 전에 이 바넬의 변경 사항을 저장할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes you don&apos;t save are lost.</source>
        <translation>저장하지 않은 변경 사항은 사라집니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Alert button</comment>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Save</source>
        <comment>Alert button</comment>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <comment>Alert button</comment>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Edit %1</source>
        <comment>Title</comment>
        <extracomment>Window title; %1 is the vanel&apos;s name</extracomment>
        <translation>%1 편집</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Vanel</source>
        <comment>Title</comment>
        <translation>새 바넬</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Choose a Document</source>
        <comment>Title</comment>
        <translation>문서 선택</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+32"/>
        <source>Your vanel was not saved</source>
        <comment>Title of the alert shown when the store could not write the vanel</comment>
        <translation>바넬이 저장되지 않았습니다</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Prompt</source>
        <comment>Vanel kind</comment>
        <translation>프롬프트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 improved</source>
        <comment>Name of a vanel saved from Improve</comment>
        <extracomment>Becomes the name of a new vanel; %1 is the name of the vanel it was made from</extracomment>
        <translation>%1 (개선됨)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Keep at least one vanel</source>
        <translation>바넬을 하나 이상 남겨 두세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your flower needs a vanel on it to click.</source>
        <translation>꽃에는 클릭할 바넬이 있어야 합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your vanel was not deleted</source>
        <comment>Title of the alert shown when the store could not delete the vanel</comment>
        <translation>바넬이 삭제되지 않았습니다</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+32"/>
        <source>OK</source>
        <comment>Alert button</comment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>VanelLabels</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/VanelLabels.cpp" line="+9"/>
        <source>Icon and Text</source>
        <comment>Vanel label setting</comment>
        <translation>아이콘과 텍스트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Only</source>
        <comment>Vanel label setting</comment>
        <translation>텍스트만</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icon Only</source>
        <comment>Vanel label setting</comment>
        <translation>아이콘만</translation>
    </message>
</context>
<context>
    <name>VanelList</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/VanelList.cpp" line="+128"/>
        <source>Copied to your clipboard</source>
        <translation>클립보드에 복사했습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 공유</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Clipboard on your flower</source>
        <translation>꽃에 클립보드 표시</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit this vanel</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>이 바넬 편집</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show %1 on your flower</source>
        <extracomment>Switch&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>꽃에 %1 표시</translation>
    </message>
</context>
<context>
    <name>VanelStyleSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/VanelStyleSection.cpp" line="+56"/>
        <source>Vanel labels</source>
        <translation>바넬 레이블</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show a preview when the pointer rests on a vanel</source>
        <translation>포인터를 바넬 위에 올리면 미리 보기 표시</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanel color</source>
        <translation>바넬 색상</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text color</source>
        <translation>텍스트 색상</translation>
    </message>
</context>
<context>
    <name>VoiceCommandLine</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-5"/>
        <source>No prompt is called &quot;%1&quot;; orvalin --list-prompts shows their names.</source>
        <comment>Command line; keep &quot;orvalin --list-prompts&quot; as it is</comment>
        <extracomment>Command line; %1 is the name the user typed; keep &quot;orvalin --list-prompts&quot; as it is</extracomment>
        <translation>&apos;%1&apos;(이)라는 프롬프트가 없습니다. 이름은 orvalin --list-prompts로 확인할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VoiceRequests</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/VoiceRequests.cpp" line="+39"/>
        <source>Open Orvalin and pick a prompt.</source>
        <translation>Orvalin을 열고 프롬프트를 고르세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvalin is locked: your password was not given.</source>
        <translation>Orvalin이 잠겨 있습니다. 암호가 입력되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orvalin could not read %1 in %2, so it cannot tell which prompts there are.</source>
        <extracomment>%1 is one or more file names, %2 the folder that holds them</extracomment>
        <translation>Orvalin이 %2의 %1을(를) 읽을 수 없어서 어떤 프롬프트가 있는지 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WalkthroughSample</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/WalkthroughSample.cpp" line="+17"/>
        <source>Summarize</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>요약</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summarize this in one sentence.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>이 내용을 한 문장으로 요약해 줘.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The launch is now Thursday, so finish the review and the store pictures by Wednesday at noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>출시가 목요일로 바뀌었으니 리뷰와 스토어 이미지를 수요일 정오까지 마무리해 주세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shorten</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>줄이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make this shorter.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>이 내용을 더 짧게 만들어 줘.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Launch moves to Thursday. Tasks due Wednesday noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>출시 목요일로 변경. 작업 마감은 수요일 정오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendlier</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>더 친근하게</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewrite this to sound warmer.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>이 내용을 더 따뜻한 느낌으로 다시 써 줘.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hi everyone! Quick update: we are launching Thursday now. One more review and a last look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at noon!</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>안녕하세요, 여러분! 간단한 소식입니다. 출시가 목요일로 바뀌었어요. 리뷰 한 번과 스토어 이미지 마지막 확인만 남았습니다. 수요일 정오까지 마무리해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To-do list</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>할 일 목록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn this into a to-do list.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>이 내용을 할 일 목록으로 만들어 줘.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Finish the build review
2. Check the store pictures
3. Wrap up your tasks by Wednesday noon</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>1. 빌드 리뷰 끝내기
2. 스토어 이미지 확인하기
3. 수요일 정오까지 작업 마무리하기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need a final check. Please finish your tasks by Wednesday at noon.</source>
        <comment>Walkthrough Try it: the sample note a vanel is applied to</comment>
        <translation>팀원 여러분, 출시가 목요일로 바뀌었습니다. 빌드 리뷰가 한 번 더 필요하고, 스토어 이미지도 마지막으로 확인해야 합니다. 수요일 정오까지 각자 작업을 마무리해 주세요.</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <location filename="../Platform/Wayland/WaylandConnection.cpp" line="+31"/>
        <source>the flower cannot float above other windows on every workspace</source>
        <translation>꽃이 모든 작업 공간에서 다른 창 위에 떠 있을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text cannot be typed or pasted into other apps</source>
        <translation>다른 앱에 텍스트를 입력하거나 붙여넣을 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the clipboard history, the selection and giving back your clipboard after a paste do not work</source>
        <translation>클립보드 기록, 선택 영역, 붙여넣기 후 클립보드 복원이 작동하지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app in front is unknown, so every app gets the default board</source>
        <translation>앞에 있는 앱을 알 수 없어 모든 앱에서 기본 바넬 세트를 사용합니다</translation>
    </message>
</context>
<context>
    <name>WaylandDesktop</name>
    <message>
        <location filename="../Platform/Wayland/WaylandDesktop.cpp" line="+80"/>
        <source>This compositor</source>
        <comment>Shown to the customer</comment>
        <translation>이 컴포지터</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be reached: typing, the clipboard and the app in front do not work.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the compositor&apos;s name, such as sway</extracomment>
        <translation>%1에 연결할 수 없습니다. 입력, 클립보드, 앞에 있는 앱 감지가 작동하지 않습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2.</source>
        <comment>Shown to the customer</comment>
        <extracomment>The status menu, for each thing the desktop does not let Orvalin do. %1: the desktop&apos;s name (GNOME, sway); %2: what does not work there.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeys</name>
    <message>
        <location filename="../Platform/Wayland/WaylandHotKeys.cpp" line="+93"/>
        <source>Open the flower</source>
        <comment>Shown to the customer</comment>
        <translation>꽃 열기</translation>
    </message>
</context>
<context>
    <name>WhatsNewView</name>
    <message>
        <location filename="../OrvalinUI/WhatsNewView/WhatsNewView.cpp" line="+119"/>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin %1</source>
        <extracomment>%1 is a version, such as 2.4</extracomment>
        <translation>Orvalin %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Don&apos;t show this again</source>
        <translation>다시 보지 않기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>WhatsNewWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/WhatsNewWindowController.cpp" line="+114"/>
        <source>What&apos;s New</source>
        <comment>Title</comment>
        <extracomment>Title</extracomment>
        <translation>새로운 기능</translation>
    </message>
</context>
</TS>

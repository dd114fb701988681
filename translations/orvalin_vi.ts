<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AISignInWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/AISignInWindowController.cpp" line="+72"/>
        <source>Sign in to Claude</source>
        <comment>Window title</comment>
        <translation>Đăng nhập Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <comment>Window title</comment>
        <translation>Đăng nhập ChatGPT</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>AITab</name>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AIServicePage.cpp" line="+43"/>
        <source>On your %1</source>
        <comment>AI page: this AI&apos;s usage shows on the app&apos;s own flower. The value is a flower name.</comment>
        <translation>Trên %1 của bạn</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage</source>
        <translation>Mức dùng</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Claude</source>
        <translation>Đăng nhập Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <translation>Đăng nhập ChatGPT</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Show in the panel</source>
        <comment>AI page: switch that puts this AI&apos;s usage flower in the desktop&apos;s panel</comment>
        <translation>Hiện trên bảng điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower</source>
        <translation>Hoa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Limit</source>
        <translation>Giới hạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 hours</source>
        <translation>5 giờ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>Tuần này</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whichever is higher</source>
        <translation>Mức nào cao hơn</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status dot</source>
        <translation>Chấm trạng thái</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your prompts in Claude Desktop</source>
        <translation>Prompt của bạn trong Claude Desktop</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="+296"/>
        <location line="+3"/>
        <source>Added</source>
        <translation>Đã thêm</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-3"/>
        <location line="+3"/>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts in Codex</source>
        <translation>Prompt của bạn trong Codex</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Command</source>
        <translation>Sao chép lệnh</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-202"/>
        <source>%1 shows usage for</source>
        <comment>AI tab: which AI the app&apos;s own flower drains for. The value is a flower name.</comment>
        <translation>%1 hiển thị mức dùng của</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your AI</source>
        <translation>AI của bạn</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your panel</source>
        <comment>AI tab: caption over the flowers as the desktop&apos;s panel shows them</comment>
        <translation>Bảng điều khiển của bạn</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Down, what&apos;s left</source>
        <translation>Giảm dần, phần còn lại</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up, what&apos;s used</source>
        <translation>Tăng dần, phần đã dùng</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count</source>
        <translation>Cách đếm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same on all my devices</source>
        <translation>Giống nhau trên mọi thiết bị</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ask your AI to add Orvalin</source>
        <comment>AI tab row</comment>
        <translation>Nhờ AI của bạn thêm Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Request</source>
        <translation>Sao chép yêu cầu</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set up</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabState.cpp" line="+48"/>
        <source>Usage</source>
        <comment>AI tab row part</comment>
        <translation>Mức dùng</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <comment>AI tab row part</comment>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ask AI</source>
        <comment>AI tab row part</comment>
        <translation>Hỏi AI</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AskAISection.cpp" line="+35"/>
        <source>Ask AI</source>
        <translation>Hỏi AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An Ask AI vanel sends your selection to your AI and types the answer for you.</source>
        <translation>Vanel Hỏi AI gửi phần bạn chọn tới AI của bạn và gõ câu trả lời giúp bạn.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>Key</source>
        <translation>Khóa API</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Paste your %1 key</source>
        <comment>Secure field placeholder</comment>
        <extracomment>Placeholder of the key field; %1 is the AI provider&apos;s name, such as Anthropic or OpenAI</extracomment>
        <translation>Dán khóa %1 của bạn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Key</source>
        <translation>Lưu khóa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use for Ask AI vanels</source>
        <translation>Dùng cho vanel Hỏi AI</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabBlocks.cpp" line="+173"/>
        <source>Its entry starts %1, which no longer runs. Set it up again.</source>
        <comment>AI tab, under an AI app whose entry for Orvalin names a program that was moved or removed; %1 is that program&apos;s path</comment>
        <translation>Mục này khởi chạy %1, chương trình này không còn chạy được. Hãy thiết lập lại.</translation>
    </message>
</context>
<context>
    <name>AccountCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinator.cpp" line="+74"/>
        <source>This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign in again next time. %1</source>
        <extracomment>Shown when the sign-in could not be saved on this computer; %1 says why</extracomment>
        <translation>Không thể lưu lần đăng nhập này, nên nó chỉ có hiệu lực đến khi thoát Orvalin và lần sau bạn sẽ phải đăng nhập lại. %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The code did not send. Check the address, or try again in a minute.</source>
        <extracomment>Message when the sign in code email failed to send</extracomment>
        <translation>Không gửi được mã. Hãy kiểm tra địa chỉ hoặc thử lại sau một phút.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Something went wrong. Try again.</source>
        <extracomment>Shown when Sign in with Apple did not finish</extracomment>
        <translation>Đã xảy ra lỗi. Hãy thử lại.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We could not reach %1. Try again in a minute.</source>
        <extracomment>Shown when a sign in could not start; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Không thể kết nối tới %1. Hãy thử lại sau một phút.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish signing in, then come back here.</source>
        <extracomment>Shown while somebody signs in with Apple, Google or Microsoft on a phone</extracomment>
        <translation>Hoàn tất đăng nhập rồi quay lại đây.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>That sign in timed out. Try again.</source>
        <extracomment>Shown when a browser sign in was not finished in five minutes</extracomment>
        <translation>Phiên đăng nhập đã hết hạn. Hãy thử lại.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorPairing.cpp" line="+18"/>
        <source>That QR code did not work. Show a new one and scan it again.</source>
        <extracomment>Message when a scanned QR code could not be read</extracomment>
        <translation>Mã QR đó không dùng được. Hãy hiện mã mới và quét lại.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Unlocked. Your synced prompts are here.</source>
        <extracomment>Message after this device unlocks its synced prompts</extracomment>
        <translation>Đã mở khóa. Các prompt đã đồng bộ của bạn đã ở đây.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>That is not a Orvalin QR code.</source>
        <extracomment>Message when a scanned QR code is not one of this app&apos;s own</extracomment>
        <translation>Đó không phải mã QR của Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in on this phone first, then scan the code again.</source>
        <extracomment>Message when a signed out phone scans a Orvalin QR code</extracomment>
        <translation>Hãy đăng nhập trên điện thoại này trước, rồi quét lại mã.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sent. The other device signs in to your account in a moment.</source>
        <extracomment>Message after a phone signs another device in with a QR code</extracomment>
        <translation>Đã gửi. Thiết bị kia sẽ đăng nhập vào tài khoản của bạn trong giây lát.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scan this with a device that is already set up.</source>
        <extracomment>Message when a device with no recovery code scans a QR code meant to add a new device</extracomment>
        <translation>Hãy quét mã này bằng một thiết bị đã được thiết lập.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent. The other device unlocks in a moment.</source>
        <extracomment>Message after sending the recovery code to another device</extracomment>
        <translation>Đã gửi. Thiết bị kia sẽ mở khóa trong giây lát.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorSession.cpp" line="+67"/>
        <source>You were signed out. Sign in again to carry on.</source>
        <extracomment>Message when the server has signed this device out</extracomment>
        <translation>Bạn đã bị đăng xuất. Hãy đăng nhập lại để tiếp tục.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorUnlock.cpp" line="+59"/>
        <source>A recovery code is 26 characters. Check it and try again.</source>
        <extracomment>Message when a typed recovery code is the wrong length</extracomment>
        <translation>Mã khôi phục gồm 26 ký tự. Hãy kiểm tra và thử lại.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The two passcodes are different. Type the same one twice.</source>
        <extracomment>Message when the two passcode fields do not match</extracomment>
        <translation>Hai mã khóa không khớp. Hãy nhập cùng một mã hai lần.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Passcode saved. Type it on your other devices to unlock your prompts.</source>
        <extracomment>Message after a passcode is saved</extracomment>
        <translation>Đã lưu mã khóa. Nhập mã này trên các thiết bị khác để mở khóa prompt của bạn.</translation>
    </message>
</context>
<context>
    <name>AccountService</name>
    <message>
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+17"/>
        <source>That code is not right.</source>
        <translation>Mã không đúng.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. 1 more try.</source>
        <translation>Mã không đúng. Còn 1 lần thử.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Mã không đúng. Còn %n lần thử.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many tries with this address. Try again in 1 minute.</source>
        <translation>Thử quá nhiều lần với địa chỉ này. Hãy thử lại sau 1 phút.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>Thử quá nhiều lần với địa chỉ này. Hãy thử lại sau %n phút.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That passcode is not right. 1 more try before it is erased.</source>
        <translation>Mã khóa không đúng. Còn 1 lần thử trước khi mã bị xóa.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Mã khóa không đúng. Còn %n lần thử trước khi mã bị xóa.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We could not reach %1.</source>
        <extracomment>%1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Không thể kết nối tới %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An email address needs an @ and a dot, like %1.</source>
        <extracomment>%1 is an example address, name@example.com</extracomment>
        <translation>Địa chỉ email cần có @ và dấu chấm, ví dụ %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That code no longer works. Tap Resend code for a new one.</source>
        <translation>Mã đó không còn hiệu lực. Nhấn Gửi lại mã để nhận mã mới.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <translation>Bạn đã bị đăng xuất. Hãy đăng nhập lại để tiếp tục.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <translation>Máy chủ của chúng tôi gặp sự cố. Hãy thử lại sau một phút.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>A passcode is 4 to 6 digits.</source>
        <translation>Mã khóa gồm 4 đến 6 chữ số.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>Nhập sai mã khóa quá nhiều lần nên mã đã bị xóa. Hãy dùng mã khôi phục hoặc quét mã QR từ một thiết bị đã thiết lập.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This account has no passcode. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>Tài khoản này chưa có mã khóa. Hãy dùng mã khôi phục hoặc quét mã QR từ một thiết bị đã thiết lập.</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <location filename="../OrvalinUI/Account/AccountView.cpp" line="+224"/>
        <source>or with your email</source>
        <translation>hoặc bằng email</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending</source>
        <translation>Đang gửi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send me a code</source>
        <translation>Gửi mã cho tôi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signing in is a six digit code we email you.</source>
        <translation>Để đăng nhập, chúng tôi gửi email cho bạn một mã gồm sáu chữ số.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your code</source>
        <translation>Mã của bạn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type this code on the sign in page in your browser.</source>
        <translation>Nhập mã này trên trang đăng nhập trong trình duyệt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On a phone that is already signed in, open Orvalin, go to Your account, and tap Scan a QR Code. This device signs in on its own.</source>
        <translation>Trên một điện thoại đã đăng nhập, hãy mở Orvalin, vào Tài khoản của bạn và nhấn Quét mã QR. Thiết bị này sẽ tự đăng nhập.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign in with a QR Code</source>
        <translation>Đăng nhập bằng mã QR</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We sent a code to %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Chúng tôi đã gửi mã tới %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="+161"/>
        <source>Checking</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resend code</source>
        <translation>Gửi lại mã</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use a different address</source>
        <translation>Dùng địa chỉ khác</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>How should your other devices unlock your prompts?</source>
        <translation>Các thiết bị khác của bạn sẽ mở khóa prompt bằng cách nào?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A passcode</source>
        <translation>Mã khóa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 to 6 digits, like your phone. Type it once on each new device. We keep your key locked behind it, and 10 wrong tries erase it.</source>
        <translation>4 đến 6 chữ số, giống điện thoại của bạn. Nhập một lần trên mỗi thiết bị mới. Khóa của bạn được bảo vệ bằng mã này, và nhập sai 10 lần sẽ xóa nó.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use QR Codes</source>
        <translation>Dùng mã QR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QR codes</source>
        <translation>Mã QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your key stays on your devices. To add one, scan a QR code from a device that is already set up.</source>
        <translation>Khóa của bạn chỉ nằm trên các thiết bị của bạn. Để thêm thiết bị, hãy quét mã QR từ một thiết bị đã thiết lập.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show my recovery code</source>
        <translation>Hiện mã khôi phục</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-8"/>
        <source>Passcode</source>
        <translation>Mã khóa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once more</source>
        <translation>Nhập lại</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Passcode</source>
        <translation>Lưu mã khóa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. This device unlocks on its own.</source>
        <translation>Trên một điện thoại đã thiết lập, hãy mở Orvalin, vào Tài khoản của bạn và nhấn Quét mã QR. Thiết bị này sẽ tự mở khóa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 minutes.</source>
        <translation>Trên thiết bị mới, hãy mở Orvalin, đăng nhập và nhấn Quét mã QR. Mã này có hiệu lực trong 10 phút.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show a QR Code</source>
        <translation>Hiện mã QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a Device with a QR Code</source>
        <translation>Thêm thiết bị bằng mã QR</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="+71"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="-42"/>
        <source>Write this down before you close this.</source>
        <translation>Hãy ghi lại mã này trước khi đóng.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your prompts are encrypted with this code before they leave this device. Only this code can unlock them, so if you lose it, your synced prompts are gone for good.</source>
        <translation>Prompt của bạn được mã hóa bằng mã này trước khi rời khỏi thiết bị. Chỉ mã này mới mở khóa được chúng, nên nếu làm mất mã, các prompt đã đồng bộ sẽ mất vĩnh viễn.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep it in a password manager.</source>
        <translation>Hãy lưu mã trong trình quản lý mật khẩu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have written it down</source>
        <translation>Tôi đã ghi lại</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-123"/>
        <source>Signed in as %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Đã đăng nhập với %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete my account</source>
        <translation>Xóa tài khoản của tôi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign out keeps your prompts on this device. Delete my account deletes your account and the synced copy of your prompts.</source>
        <translation>Đăng xuất vẫn giữ prompt trên thiết bị này. Xóa tài khoản sẽ xóa tài khoản và bản sao đã đồng bộ của các prompt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Syncing %1%</source>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Đang đồng bộ %1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not synced yet.</source>
        <comment>Status line</comment>
        <translation>Chưa đồng bộ.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing</source>
        <translation>Đang đồng bộ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sync now</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your other devices unlock with your passcode.</source>
        <translation>Các thiết bị khác của bạn mở khóa bằng mã khóa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a passcode so your other devices can unlock.</source>
        <translation>Đặt mã khóa để các thiết bị khác có thể mở khóa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change Passcode</source>
        <translation>Đổi mã khóa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set a Passcode</source>
        <translation>Đặt mã khóa</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter your passcode to see your synced prompts here.</source>
        <translation>Nhập mã khóa để xem các prompt đã đồng bộ tại đây.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Use your recovery code instead</source>
        <translation>Dùng mã khôi phục</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter your recovery code to see your synced prompts here.</source>
        <translation>Nhập mã khôi phục để xem các prompt đã đồng bộ tại đây.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recovery code</source>
        <translation>Mã khôi phục</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your recovery code was shown when you first signed in.</source>
        <translation>Mã khôi phục đã được hiển thị khi bạn đăng nhập lần đầu.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppAppearance.cpp" line="+9"/>
        <source>Match System</source>
        <comment>Appearance setting</comment>
        <translation>Theo hệ thống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <comment>Appearance setting</comment>
        <translation>Sáng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <comment>Appearance setting</comment>
        <translation>Tối</translation>
    </message>
</context>
<context>
    <name>AppBusCall</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="+19"/>
        <source>Orvalin is not running, or did not answer (%1).</source>
        <comment>Command line; %1 is the system&apos;s own error message</comment>
        <translation>Orvalin không chạy hoặc không phản hồi (%1).</translation>
    </message>
</context>
<context>
    <name>AppCommand</name>
    <message>
        <location line="+12"/>
        <source>orvalin: cannot start the app&apos;s program %1: %2</source>
        <comment>Printed by the orvalin command when the program it starts is missing or refused; %1 is its path, %2 the system&apos;s reason</comment>
        <translation>orvalin: không thể khởi động chương trình của ứng dụng %1: %2</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/AppDelegateFlower.cpp" line="+131"/>
        <source>Your vanels could not be read from %1.</source>
        <extracomment>Shown on the flower; %1 is one or more file names, such as vanels.json</extracomment>
        <translation>Không thể đọc các vanel của bạn từ %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Orvalin&apos;s shortcut does not work</source>
        <comment>Notification title</comment>
        <translation>Phím tắt của Orvalin không hoạt động</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Startup/AppDelegate.cpp" line="+118"/>
        <source>Your sign-in was not saved</source>
        <extracomment>Title of the notice shown when the sign-in could not be kept</extracomment>
        <translation>Thông tin đăng nhập của bạn chưa được lưu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your change was not saved</source>
        <extracomment>Title of the notice shown when a change made from the flower or the tray menu could not be written</extracomment>
        <translation>Thay đổi của bạn chưa được lưu</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Your desktop asks whether Orvalin may type</source>
        <comment>Notification title</comment>
        <translation>Desktop đang hỏi có cho Orvalin gõ hay không</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types the prompts you choose into your apps.</source>
        <comment>Notification text, while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Desktop hỏi mỗi lần Orvalin khởi động: nó không thể ghi nhớ câu trả lời của bạn. Hãy cho phép, và Orvalin sẽ gõ các prompt bạn chọn vào ứng dụng.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The language was not changed</source>
        <comment>Notice title</comment>
        <translation>Chưa đổi ngôn ngữ</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Until it is mended or replaced, what it holds is not shown.</source>
        <translation>Cho đến khi tệp được sửa hoặc thay thế, nội dung trong đó sẽ không được hiển thị.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new “%1” has been written in its place.</source>
        <translation>Một tệp “%1” mới đã được ghi thay thế.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A store file could not be read</source>
        <translation>Không thể đọc một tệp dữ liệu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin could not read “%1” in %2 and kept a copy of it as “%3”. Nothing in the copy was changed.</source>
        <extracomment>%1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside</extracomment>
        <translation>Orvalin không thể đọc “%1” trong %2 và đã giữ một bản sao với tên “%3”. Bản sao không bị thay đổi gì.</translation>
    </message>
</context>
<context>
    <name>AppIconChoice</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppIconChoice.cpp" line="+10"/>
        <source>Your flower</source>
        <comment>Dock icon choice</comment>
        <translation>Bông hoa của bạn</translation>
    </message>
</context>
<context>
    <name>AppsTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppNameField.cpp" line="+13"/>
        <source>Name</source>
        <extracomment>Placeholder of the name field of an app on the Apps page</extracomment>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppsTab.cpp" line="+51"/>
        <source>Add to my vanels</source>
        <translation>Thêm vào vanel của tôi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only these vanels</source>
        <translation>Chỉ các vanel này</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In every app</source>
        <translation>Trong mọi ứng dụng</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your apps</source>
        <extracomment>Section title of the Apps page, shown upper-case</extracomment>
        <translation>Ứng dụng của bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanels for one app. When that app is in front, its vanels are on your flower.</source>
        <translation>Vanel dành cho một ứng dụng. Khi ứng dụng đó ở phía trước, các vanel của nó sẽ có trên bông hoa.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No apps yet.</source>
        <translation>Chưa có ứng dụng nào.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These vanels are on your flower in every app.</source>
        <translation>Các vanel này có trên bông hoa trong mọi ứng dụng.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1, your flower shows only these vanels.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>Trong %1, bông hoa chỉ hiện các vanel này.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In %1, these vanels join your usual ones.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>Trong %1, các vanel này được thêm vào các vanel thường dùng.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose App…</source>
        <translation>Chọn ứng dụng…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For %1</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>Cho %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change App…</source>
        <translation>Đổi ứng dụng…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VANELS FOR THIS APP</source>
        <extracomment>Heading above the vanels of one app on the Apps page</extracomment>
        <translation>VANEL CHO ỨNG DỤNG NÀY</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None yet.</source>
        <translation>Chưa có.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add Vanel</source>
        <translation>Thêm vanel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Edit %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Sửa %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Where these vanels show</source>
        <translation>Nơi các vanel này hiện ra</translation>
    </message>
</context>
<context>
    <name>ArrangeSheet</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/ArrangeSheet.cpp" line="+159"/>
        <source>Arrange your vanels</source>
        <comment>Sheet title</comment>
        <translation>Sắp xếp vanel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag a vanel up or down. The first is at the top of your flower and the rest go around clockwise.</source>
        <comment>Sheet note</comment>
        <translation>Kéo vanel lên hoặc xuống. Vanel đầu tiên nằm trên cùng của bông hoa, các vanel còn lại xếp theo chiều kim đồng hồ.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>BiometricLock</name>
    <message>
        <location filename="../OrvalinServices/Lock/BiometricLock.cpp" line="+9"/>
        <source>This device has no biometrics or passcode set up.</source>
        <comment>Shown to the customer</comment>
        <translation>Thiết bị này chưa thiết lập sinh trắc học hoặc mật mã.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not verify it was you.</source>
        <comment>Shown to the customer</comment>
        <translation>Không thể xác minh là bạn.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>mật khẩu của bạn</translation>
    </message>
</context>
<context>
    <name>BuiltInAI</name>
    <message>
        <location filename="../OrvalinServices/AI/BuiltInAI.cpp" line="+51"/>
        <source>Improve needs an AI built into this computer. Copy the request instead.</source>
        <comment>Error message</comment>
        <translation>Cải thiện cần AI có sẵn trên máy tính này. Hãy sao chép yêu cầu thay thế.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The built-in AI did not answer. Try again shortly.</source>
        <comment>Error message</comment>
        <translation>AI có sẵn không phản hồi. Hãy thử lại sau ít phút.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The built-in AI sent back nothing to put in.</source>
        <comment>Error message</comment>
        <translation>AI có sẵn không trả về nội dung nào để chèn.</translation>
    </message>
</context>
<context>
    <name>ButtonSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/ButtonSection.cpp" line="+73"/>
        <source>The button stays put. Clicking it still opens your vanels.</source>
        <translation>Nút được giữ cố định. Nhấp vào vẫn mở các vanel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the button anywhere on screen. It remembers where you left it.</source>
        <translation>Kéo nút tới bất kỳ đâu trên màn hình. Nút sẽ nhớ vị trí bạn để.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Opacity</source>
        <translation>Độ đục</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Lock the button in place</source>
        <translation>Khóa vị trí nút</translation>
    </message>
</context>
<context>
    <name>ClaudeDesktopConfigFile</name>
    <message>
        <location filename="../OrvalinCore/MCP/ClaudeDesktopConfigFile.cpp" line="+26"/>
        <source>The settings file is too large.</source>
        <translation>Tệp cài đặt quá lớn.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The settings folder cannot be made.</source>
        <translation>Không thể tạo thư mục cài đặt.</translation>
    </message>
</context>
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="+66"/>
        <source>Your vanels show the newest %1. All %2 are listed here.</source>
        <extracomment>Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)</extracomment>
        <translation>Vanel hiện %1 mục mới nhất. Tất cả %2 mục được liệt kê tại đây.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your desktop shows Orvalin the clipboard only while one of its windows is active: what you copy in other apps does not reach the history.</source>
        <extracomment>Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front</extracomment>
        <translation>Desktop của bạn chỉ cho Orvalin thấy bộ nhớ tạm khi một cửa sổ của nó đang hoạt động: những gì bạn sao chép trong ứng dụng khác sẽ không vào lịch sử.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing copied yet. Copy something and it shows up here.</source>
        <translation>Chưa sao chép gì. Hãy sao chép nội dung nào đó và nó sẽ hiện ở đây.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clipboard history</source>
        <translation>Lịch sử bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you copy, ready to pick from your vanels or copy again from here. Kept in memory only and forgotten when you quit.</source>
        <translation>Những gì bạn sao chép, sẵn sàng để chọn từ vanel hoặc sao chép lại từ đây. Chỉ lưu trong bộ nhớ và bị xóa khi bạn thoát.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keep what I copy</source>
        <translation>Lưu những gì tôi sao chép</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Keep the last</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copies</source>
        <translation>bản sao gần nhất</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Remove from the history</source>
        <translation>Xóa khỏi lịch sử</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove %1</source>
        <extracomment>Button&apos;s spoken name; %1 is the start of a copied text</extracomment>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Also copy what a vanel inserts</source>
        <translation>Sao chép cả nội dung vanel chèn vào</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Leaves it one paste away if it lands in the wrong window. It replaces whatever you had copied.</source>
        <extracomment>Shown in the interface</extracomment>
        <translation>Để bạn chỉ cần dán lại nếu nội dung vào nhầm cửa sổ. Nội dung này sẽ thay thế những gì bạn đã sao chép.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When a vanel inserts</source>
        <translation>Khi vanel chèn nội dung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
</context>
<context>
    <name>ConflictWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/ConflictWindowController.cpp" line="+40"/>
        <source>Sync</source>
        <extracomment>Title of the window that asks sync&apos;s questions</extracomment>
        <translation>Đồng bộ</translation>
    </message>
</context>
<context>
    <name>CrashReportMode</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportMode.cpp" line="+17"/>
        <source>Send a Report?</source>
        <comment>Window title</comment>
        <translation>Gửi báo cáo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Window title</comment>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Window title</comment>
        <translation>Đề xuất tính năng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a report?</source>
        <comment>Heading</comment>
        <translation>Gửi báo cáo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Heading</comment>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Heading</comment>
        <translation>Đề xuất tính năng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin closed unexpectedly last time. Send a report and we can fix the problem.</source>
        <comment>Subtitle</comment>
        <translation>Lần trước Orvalin đã đóng bất ngờ. Hãy gửi báo cáo để chúng tôi khắc phục sự cố.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell us what happened. Your report comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Hãy cho chúng tôi biết chuyện gì đã xảy ra. Báo cáo được gửi thẳng tới chúng tôi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell us what you would like to see. Your idea comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Hãy cho chúng tôi biết bạn muốn thấy gì. Ý tưởng của bạn được gửi thẳng tới chúng tôi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What were you doing? (optional)</source>
        <comment>Text box label</comment>
        <translation>Bạn đang làm gì? (không bắt buộc)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What happened?</source>
        <comment>Text box label</comment>
        <translation>Chuyện gì đã xảy ra?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What should Orvalin do?</source>
        <comment>Text box label</comment>
        <translation>Orvalin nên làm gì?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thanks. Your report is on its way.</source>
        <comment>Sent message</comment>
        <translation>Cảm ơn bạn. Báo cáo đang được gửi đi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks. It&apos;s on its way.</source>
        <comment>Sent message</comment>
        <translation>Cảm ơn bạn. Đang được gửi đi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t Send</source>
        <comment>Button</comment>
        <translation>Không gửi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>CrashReportService</name>
    <message>
        <location filename="../OrvalinServices/Reports/CrashReportService.cpp" line="+13"/>
        <source>That did not send. Check your connection and try again.</source>
        <comment>Crash report window, after sending failed</comment>
        <translation>Không gửi được. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
</context>
<context>
    <name>CrashReportView</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportView.cpp" line="+132"/>
        <source>Email, if you&apos;d like a reply</source>
        <comment>Placeholder of the reply address</comment>
        <translation>Email, nếu bạn muốn nhận phản hồi</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>See what is sent</source>
        <comment>Disclosure title</comment>
        <translation>Xem nội dung được gửi</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Add a screenshot</source>
        <comment>Button</comment>
        <translation>Thêm ảnh chụp màn hình</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Screenshot added</source>
        <comment>Label beside the picked screenshot</comment>
        <translation>Đã thêm ảnh chụp màn hình</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <comment>Button</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Send</source>
        <comment>Button</comment>
        <translation>Gửi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending…</source>
        <comment>Shown while the report is sent</comment>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>CrashReportWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/CrashReportWindowController.cpp" line="+25"/>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <comment>File dialog filter</comment>
        <translation>Hình ảnh (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>That image could not be used</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Không thể dùng hình ảnh đó</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try a smaller picture, or a PNG or JPEG screenshot.</source>
        <comment>Alert body</comment>
        <translation>Hãy thử ảnh nhỏ hơn, hoặc ảnh chụp màn hình PNG hay JPEG.</translation>
    </message>
</context>
<context>
    <name>DesignPreview</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignPreview.cpp" line="+28"/>
        <source>A preview of your vanels</source>
        <extracomment>Accessibility label of the ring preview on the Design page</extracomment>
        <translation>Bản xem trước các vanel</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignTab.cpp" line="+32"/>
        <source>Your flower</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Bông hoa của bạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vanels</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Vanel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Nút</translation>
    </message>
</context>
<context>
    <name>DesktopPresence</name>
    <message>
        <location filename="../OrvalinGlance/Desktop/DesktopPresence.cpp" line="+70"/>
        <source>%1: no desktop was found: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) answered.</source>
        <extracomment>Printed in a terminal when the program is started where no desktop runs; %1 is the program&apos;s name. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>%1: không tìm thấy desktop: không có máy chủ X (DISPLAY) hay trình tổng hợp Wayland (WAYLAND_DISPLAY) nào phản hồi.</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../OrvalinServices/Documents/DocumentReadError.cpp" line="+21"/>
        <source>“%1” was linked on another computer. Link it again on this computer to use it here.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” đã được liên kết trên máy tính khác. Hãy liên kết lại trên máy tính này để dùng tại đây.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a regular file, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” không phải tệp thông thường nên Orvalin không đọc.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is larger than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>“%1” lớn hơn %2 MB nên Orvalin không đọc.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” holds more than %2 MB of text, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>“%1” chứa hơn %2 MB văn bản nên Orvalin không đọc.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” unpacks to more than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name, %2 a number of megabytes</extracomment>
        <translation>“%1” khi giải nén lớn hơn %2 MB nên Orvalin không đọc.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is mostly formatting around very little text, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>“%1” gần như chỉ toàn định dạng quanh rất ít văn bản nên Orvalin không đọc.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is not a kind of document Orvalin reads. Use Markdown, plain text, Word, OpenDocument or rich text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” không phải loại tài liệu Orvalin đọc được. Hãy dùng Markdown, văn bản thuần, Word, OpenDocument hoặc văn bản định dạng (RTF).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is in the older Word format, which Orvalin cannot read. Save it as .docx and link it again.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” ở định dạng Word cũ mà Orvalin không đọc được. Hãy lưu thành .docx rồi liên kết lại.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” could not be read.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Không thể đọc “%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” holds no text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>“%1” không chứa văn bản nào.</translation>
    </message>
</context>
<context>
    <name>ExecutionCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Execution/ExecutionCoordinator.cpp" line="+36"/>
        <source>%1 has an invalid template. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 có mẫu không hợp lệ. Hãy sửa để khắc phục.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Your selection was left out: the app holding your clipboard did not answer.</source>
        <comment>Shown after a vanel ran without the selected text, which could not be copied without losing what the clipboard held</comment>
        <translation>Phần bạn chọn đã bị bỏ qua: ứng dụng đang giữ bộ nhớ tạm không phản hồi.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 uses an action type this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 dùng một loại thao tác mà phiên bản này chưa chạy được.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Copied.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Đã sao chép.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Choose an AI service and add your key in Settings, AI, to use %1.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>Hãy chọn dịch vụ AI và thêm khóa trong Cài đặt, AI để dùng %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The answer is on your clipboard: it could not be typed in.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Câu trả lời đã nằm trong bộ nhớ tạm: không thể gõ vào.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 needs the name of a Shortcut. Edit it to add one.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 cần tên của một Shortcut. Hãy sửa để thêm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 runs a Shortcut, and Shortcuts are not available on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 chạy một Shortcut, nhưng Shortcuts không có trên máy tính này.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 opens an app that is not on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 mở một ứng dụng không có trên máy tính này.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open that app.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 không thể mở ứng dụng đó.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has a link that does not look right. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 có liên kết không hợp lệ. Hãy sửa để khắc phục.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open its link.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 không thể mở liên kết.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 uses an action this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 dùng một thao tác mà phiên bản này chưa chạy được.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/FeedbackQuestion.cpp" line="+29"/>
        <source>Enjoying Orvalin?</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Bạn thích Orvalin chứ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you share Orvalin with a friend? Tell us anything that needs fixing and we will fix it right away.</source>
        <comment>Alert body</comment>
        <translation>Bạn có muốn giới thiệu Orvalin cho bạn bè không? Hãy cho chúng tôi biết điều gì cần sửa và chúng tôi sẽ sửa ngay.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share with a friend</source>
        <comment>Alert button</comment>
        <translation>Chia sẻ với bạn bè</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let us know</source>
        <comment>Alert button</comment>
        <translation>Góp ý</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now</source>
        <comment>Alert button</comment>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>FlowerKind</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerKind.cpp" line="+74"/>
        <source>Daisy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Cúc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <comment>Flower shape (the bloom, not the color pink), in the flower and color picker</comment>
        <translation>Hoa hồng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunflower</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hướng dương</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lily</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hoa huệ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tulip</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Tulip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherry blossom</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hoa anh đào</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hibiscus</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Dâm bụt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plumeria</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hoa sứ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget-me-not</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Lưu ly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pansy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Păng-xê</translation>
    </message>
</context>
<context>
    <name>FlowerLookSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/FlowerLookSection.cpp" line="+176"/>
        <source>VANEL TYPE</source>
        <extracomment>Caption above the flower kinds on the Design page</extracomment>
        <translation>LOẠI VANEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR</source>
        <extracomment>Caption above the flower colours on the Design page</extracomment>
        <translation>MÀU</translation>
    </message>
</context>
<context>
    <name>FlowerTint</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerTint.cpp" line="+76"/>
        <source>Graphite</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Xám than</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Vàng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Đỏ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Tím</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pink</source>
        <comment>Flower color (the color, not the Rose shape), in the flower and color picker</comment>
        <translation>Hồng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orange</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Cam</translation>
    </message>
</context>
<context>
    <name>GeneralChoices</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralChoices.cpp" line="+101"/>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App icon</source>
        <translation>Biểu tượng ứng dụng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send prompts right away</source>
        <translation>Gửi prompt ngay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses Return after your prompt goes in, so a chat box sends it without you pressing Return. A single vanel can also do this, in its editor.</source>
        <comment>Shown in the interface</comment>
        <translation>Nhấn Enter sau khi prompt được chèn, để khung chat gửi đi mà bạn không cần nhấn Enter. Từng vanel cũng có thể làm vậy, trong trình sửa của nó.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Launch at login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the flower in full-screen apps</source>
        <translation>Ẩn bông hoa trong ứng dụng toàn màn hình</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your shortcut still opens your vanels.</source>
        <translation>Phím tắt vẫn mở các vanel của bạn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole prompt before inserting</source>
        <translation>Hiện toàn bộ prompt trước khi chèn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click a vanel to read it first, then Insert or Copy.</source>
        <translation>Nhấp vào vanel để đọc trước, rồi chọn Chèn hoặc Sao chép.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the flower open after inserting</source>
        <translation>Giữ bông hoa mở sau khi chèn</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>When nothing is selected</source>
        <translation>Khi không có gì được chọn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert the instruction on its own</source>
        <translation>Chỉ chèn chỉ dẫn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use whatever is on the clipboard</source>
        <translation>Dùng nội dung trong bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open your vanels from the keyboard</source>
        <translation>Mở vanel bằng bàn phím</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>If another app opens instead of your vanels, pick different keys.</source>
        <translation>Nếu một ứng dụng khác mở ra thay vì vanel, hãy chọn tổ hợp phím khác.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where to find Orvalin</source>
        <translation>Nơi tìm Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the panel</source>
        <translation>Trên bảng điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a button on screen</source>
        <translation>Dạng nút trên màn hình</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralTab.cpp" line="+52"/>
        <source>No folder chosen yet.</source>
        <translation>Chưa chọn thư mục.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behavior</source>
        <translation>Hành vi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your devices</source>
        <translation>Thiết bị của bạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep with or without this app.</source>
        <translation>Một tệp chứa vanel, ứng dụng và cài đặt của bạn. JSON thuần, dễ đọc, thuộc về bạn dù có dùng ứng dụng này hay không.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Carry my prompts through your sync folder</source>
        <translation>Đồng bộ prompt của tôi qua thư mục đồng bộ của tôi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer and your others, through your own sync folder.</source>
        <comment>Shown in the interface</comment>
        <translation>Máy tính này và các máy khác, qua thư mục đồng bộ của riêng bạn.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose Folder…</source>
        <translation>Chọn thư mục…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Back Up...</source>
        <translation>Sao lưu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Backup...</source>
        <translation>Mở bản sao lưu...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or just your prompts, as Markdown: a heading for each one and its words underneath, the way most AI tools write them.</source>
        <comment>Shown in the interface</comment>
        <translation>Hoặc chỉ các prompt, dưới dạng Markdown: mỗi prompt một tiêu đề và nội dung bên dưới, như hầu hết công cụ AI vẫn viết.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export as Markdown...</source>
        <translation>Xuất ra Markdown...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Prompts...</source>
        <translation>Nhập prompt...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Phần này của Orvalin không có trong bản dựng này.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account</source>
        <translation>Tài khoản của bạn</translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+21"/>
        <source>Your settings were changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Cài đặt của bạn đã bị thay đổi ở hai nơi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your settings</source>
        <extracomment>Sync questions, what is next: &quot;Next: your settings.&quot;</extracomment>
        <translation>cài đặt của bạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading; a vanel set is a board of vanels</extracomment>
        <translation>Một bộ vanel đã bị thay đổi ở hai nơi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a vanel set</source>
        <extracomment>Sync questions, what is next: &quot;Next: a vanel set.&quot;</extracomment>
        <translation>một bộ vanel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Một bộ vanel đã bị thay đổi ở hai nơi</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n bộ vanel đã bị thay đổi ở hai nơi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Một gói đã bị thay đổi ở hai nơi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a pack</source>
        <extracomment>Sync questions, what is next: &quot;Next: a pack.&quot;</extracomment>
        <translation>một gói</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Một gói đã bị thay đổi ở hai nơi</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n gói đã bị thay đổi ở hai nơi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Một prompt đã bị thay đổi ở hai nơi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a prompt</source>
        <extracomment>Sync questions, what is next: &quot;Next: a prompt.&quot;</extracomment>
        <translation>một prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Một prompt đã bị thay đổi ở hai nơi</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n prompt đã bị thay đổi ở hai nơi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One thing was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Một mục đã bị thay đổi ở hai nơi</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n mục đã bị thay đổi ở hai nơi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Next: %@.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;</extracomment>
        <translation>Tiếp theo: %@.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>Tiếp theo: %@, sau đó còn %n mục.</numerusform>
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
        <translation>Một số vanel xuất hiện hai lần trên bông hoa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick the one to keep. The other is discarded on every device, so take a moment over it.</source>
        <comment>Sync conflict screen, instruction</comment>
        <translation>Hãy chọn bản muốn giữ. Bản còn lại sẽ bị bỏ trên mọi thiết bị, nên hãy cân nhắc kỹ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync brought in a second copy of these. Remove Extra Copies keeps one of each.</source>
        <comment>Twin vanels explanation</comment>
        <translation>Đồng bộ đã mang về bản sao thứ hai của các mục này. Xóa bản thừa sẽ giữ lại mỗi thứ một bản.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep Both</source>
        <comment>Twin vanels: leave them as they are</comment>
        <translation>Giữ cả hai</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Extra Copies</source>
        <comment>Twin vanels: remove the doubles</comment>
        <translation>Xóa bản thừa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decide later</source>
        <translation>Quyết định sau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <comment>Sync questions: on to the next question</comment>
        <translation>Tiếp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep what I chose</source>
        <translation>Giữ lựa chọn của tôi</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/SyncStepsView.cpp" line="+42"/>
        <source>Sync across all your devices</source>
        <comment>Sync steps title</comment>
        <translation>Đồng bộ trên mọi thiết bị</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Xong</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install Orvalin on your other device and sign in with the same account.</source>
        <comment>Sync steps</comment>
        <translation>Cài Orvalin trên thiết bị kia và đăng nhập bằng cùng tài khoản.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the new device, scan the QR code from Add a Device with a QR Code on a device you already use, or type your recovery code.</source>
        <comment>Sync steps</comment>
        <translation>Trên thiết bị mới, hãy quét mã QR từ mục Thêm thiết bị bằng mã QR trên một thiết bị bạn đang dùng, hoặc nhập mã khôi phục.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your prompts then sync on their own, encrypted on each device before they leave it.</source>
        <comment>Sync steps</comment>
        <translation>Sau đó prompt sẽ tự đồng bộ, được mã hóa trên từng thiết bị trước khi rời khỏi thiết bị.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the full guide on %@</source>
        <comment>Sync steps link</comment>
        <extracomment>%@ is a web site&apos;s host name</extracomment>
        <translation>Đọc hướng dẫn đầy đủ trên %@</translation>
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
            <numerusform>%n bản</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/CopyFlash.cpp" line="+30"/>
        <source>Copied %@.</source>
        <comment>Widget, after a vanel was copied; %@ is its name</comment>
        <translation>Đã sao chép %@.</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/VanelListView.cpp" line="+45"/>
        <source>Open Orvalin once to set this up.</source>
        <translation>Hãy mở Orvalin một lần để thiết lập.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Orvalin once and your prompts appear here.</source>
        <translation>Hãy mở Orvalin một lần và prompt của bạn sẽ hiện ở đây.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/PeekCard.cpp" line="+56"/>
        <source>Insert</source>
        <comment>Peek card button</comment>
        <translation>Chèn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <comment>Peek card button</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>the text you selected</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>văn bản bạn đã chọn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you copied</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>nội dung bạn đã sao chép</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app you are in</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>ứng dụng bạn đang dùng</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/RadialMenuView.cpp" line="+552"/>
        <source>Goes back to your actions</source>
        <comment>Flower button hint</comment>
        <translation>Quay lại thao tác của bạn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes your actions</source>
        <comment>Flower button hint</comment>
        <translation>Đóng thao tác của bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your actions</source>
        <comment>Flower button hint</comment>
        <translation>Mở thao tác của bạn</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Edit %@...</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Sửa %@…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate</source>
        <comment>Context menu item on a vanel</comment>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide %@</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Ẩn %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens %@</source>
        <comment>Accessibility hint of a group on the flower</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Mở %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inserts the %@ instruction</source>
        <comment>Accessibility hint of a vanel</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Chèn chỉ dẫn %@</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/VanelPreviewView.cpp" line="+27"/>
        <source>What is inside %@</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Nội dung trong %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What %@ types over your selection</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Nội dung %@ gõ đè lên phần bạn chọn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ copies</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Nội dung %@ sao chép</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Liên kết %@ mở</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Ứng dụng %@ mở</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Shortcut %@ runs</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Shortcut %@ chạy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ types</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Nội dung %@ gõ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing yet. Edit a prompt and choose %@ under Group.</source>
        <comment>Preview of an empty group; %@ is the group&apos;s name, Group the editor&apos;s group picker</comment>
        <translation>Chưa có gì. Hãy sửa một prompt và chọn %@ trong mục Nhóm.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>From %@</source>
        <comment>Vanel preview document</comment>
        <extracomment>%@ is the linked document&apos;s file name</extracomment>
        <translation>Từ %@</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Flower/InnerRings.cpp" line="+28"/>
        <source>Nothing is in %@ yet. Add prompts to it in Settings.</source>
        <comment>Error message</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Chưa có gì trong %@. Hãy thêm prompt vào đó trong Cài đặt.</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/CopyVanelIntent.cpp" line="+25"/>
        <source>Copy prompt</source>
        <comment>Title of the desktop widget&apos;s copy action</comment>
        <translation>Sao chép prompt</translation>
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
        <translation>Sao chép %@</translation>
    </message>
</context>
<context>
    <name>HelpList</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/HelpList.cpp" line="+30"/>
        <source>Sync Across All Devices and Platforms…</source>
        <translation>Đồng bộ trên mọi thiết bị và nền tảng…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rate Orvalin</source>
        <translation>Đánh giá Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit Website</source>
        <translation>Truy cập trang web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <translation>Hướng dẫn bắt đầu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request…</source>
        <translation>Đề xuất tính năng…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <translation>Báo lỗi…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Share Orvalin…</source>
        <translation>Chia sẻ Orvalin…</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match device</source>
        <translation>Theo thiết bị</translation>
    </message>
</context>
<context>
    <name>HotkeyCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/HotkeyCoordinator.cpp" line="+49"/>
        <source>No key opens the flower yet: in the desktop&apos;s keyboard shortcut settings, give Orvalin&apos;s &quot;Open the flower&quot; a key.</source>
        <comment>Shown to the customer</comment>
        <translation>Chưa có phím nào mở bông hoa: trong cài đặt phím tắt bàn phím của desktop, hãy gán một phím cho “Mở bông hoa” của Orvalin.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 is taken by another program. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1 đã được một chương trình khác sử dụng. Hãy chọn phím tắt khác trong cài đặt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not on this keyboard. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>%1 không có trên bàn phím này. Hãy chọn phím tắt khác trong cài đặt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command &quot;orvalin --summon&quot;.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; keep &quot;orvalin --summon&quot; as it is</extracomment>
        <translation>Môi trường desktop này tự quản lý phím tắt: trong cài đặt bàn phím của nó, hãy gán %1 cho lệnh &quot;orvalin --summon&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This desktop binds shortcuts itself: add this line to its settings to open the flower with %1:
%2</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop&apos;s configuration file, kept as it is</extracomment>
        <translation>Môi trường desktop này tự quản lý phím tắt: hãy thêm dòng này vào cài đặt của nó để mở bông hoa bằng %1:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcuts need an X11 session; %1 cannot open the flower here.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Phím tắt cần phiên X11; %1 không thể mở bông hoa ở đây.</translation>
    </message>
</context>
<context>
    <name>HowHeard</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/HowHeard.cpp" line="+20"/>
        <source>The store</source>
        <comment>How did you hear: answer</comment>
        <translation>Cửa hàng ứng dụng</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Google or another search engine</source>
        <comment>How did you hear: answer</comment>
        <translation>Google hoặc công cụ tìm kiếm khác</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A friend or coworker</source>
        <comment>How did you hear: answer</comment>
        <translation>Bạn bè hoặc đồng nghiệp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reddit, X or another social site</source>
        <comment>How did you hear: answer</comment>
        <translation>Reddit, X hoặc mạng xã hội khác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An AI chat like ChatGPT or Claude</source>
        <comment>How did you hear: answer</comment>
        <translation>Một AI chat như ChatGPT hoặc Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Hunt or an app directory</source>
        <comment>How did you hear: answer</comment>
        <translation>Product Hunt hoặc danh mục ứng dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere else</source>
        <comment>How did you hear: answer</comment>
        <translation>Nơi khác</translation>
    </message>
</context>
<context>
    <name>ImprovePrompt</name>
    <message>
        <location filename="../OrvalinCore/AI/ImprovePrompt.cpp" line="+85"/>
        <source>Improve uses your own AI key, so the better prompt comes from the model you chose.</source>
        <translation>Cải thiện dùng khóa AI của riêng bạn, nên prompt tốt hơn đến từ mô hình bạn đã chọn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improve uses the AI built into this device. Your prompt stays on the device.</source>
        <translation>Cải thiện dùng AI có sẵn trên thiết bị này. Prompt của bạn ở lại trên thiết bị.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy the request, paste it into ChatGPT or Gemini, then paste the better prompt back here.</source>
        <translation>Sao chép yêu cầu, dán vào ChatGPT hoặc Gemini, rồi dán prompt tốt hơn trở lại đây.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied. Paste it into ChatGPT or Gemini.</source>
        <translation>Đã sao chép. Hãy dán vào ChatGPT hoặc Gemini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or copy the request and paste it into ChatGPT or Gemini.</source>
        <translation>Hoặc sao chép yêu cầu và dán vào ChatGPT hoặc Gemini.</translation>
    </message>
</context>
<context>
    <name>InsertionError</name>
    <message>
        <location filename="../OrvalinServices/Text/InsertionError.cpp" line="+10"/>
        <source>No app to insert into. Click into an app, then try again.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Không có ứng dụng để chèn vào. Hãy nhấp vào một ứng dụng rồi thử lại.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied. Press Ctrl V to paste.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Đã sao chép. Nhấn Ctrl V để dán.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused while a password field is active.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Tạm dừng khi đang ở ô mật khẩu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Bạn đã chuyển ứng dụng nên prompt đang nằm trong bộ nhớ tạm. Nhấn Ctrl V để dán.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin&apos;s window kept the keyboard, so the prompt is on your clipboard. Click into your app and press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer, when the keyboard stayed with Orvalin&apos;s own window after a vanel was chosen, so nothing was typed into the user&apos;s app.</extracomment>
        <translation>Cửa sổ của Orvalin vẫn giữ bàn phím nên prompt đang nằm trong bộ nhớ tạm. Hãy bấm vào ứng dụng của bạn rồi nhấn Ctrl V để dán.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Việc gõ đã dừng nên prompt đang nằm trong bộ nhớ tạm. Nhấn Ctrl V để dán.</translation>
    </message>
</context>
<context>
    <name>KeyValueSyncTransport</name>
    <message>
        <location filename="../OrvalinServices/Sync/KeyValueSyncTransport.cpp" line="+110"/>
        <source>Your sync folder has counted as many changes as it can. Choose a new, empty sync folder in Settings to go on syncing.</source>
        <extracomment>Status line: the sync folder&apos;s count of changes cannot go higher</extracomment>
        <translation>Thư mục đồng bộ của bạn đã đếm đến số thay đổi tối đa. Hãy chọn một thư mục đồng bộ mới, trống trong Cài đặt để tiếp tục đồng bộ.</translation>
    </message>
</context>
<context>
    <name>KeyboardLayout</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/KeyboardLayout.cpp" line="+9"/>
        <source>Flower</source>
        <comment>Keyboard layout choice</comment>
        <translation>Hoa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half</source>
        <comment>Keyboard layout choice: half a flower</comment>
        <translation>Nửa hoa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <comment>Keyboard layout choice</comment>
        <translation>Hàng</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../Platform/SecretServiceKeychain.cpp" line="+135"/>
        <source>No keyring is running on this computer, so nothing was saved. Start your desktop&apos;s keyring and try again.</source>
        <translation>Máy tính này không có keyring nào đang chạy nên chưa lưu được gì. Hãy khởi động keyring của desktop rồi thử lại.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyring is locked and was not unlocked, so nothing was saved. Unlock it and try again.</source>
        <translation>Keyring đang khóa và chưa được mở nên chưa lưu được gì. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The keyring did not answer within %1 seconds, so it may not have been saved. If it asks for its password, unlock it and try again.</source>
        <extracomment>%1 is a whole number of seconds</extracomment>
        <translation>Keyring không phản hồi trong %1 giây nên có thể chưa lưu được. Nếu nó hỏi mật khẩu, hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The keyring did not save it: %1</source>
        <extracomment>%1 is the keyring&apos;s own reason, often in English</extracomment>
        <translation>Keyring không lưu được: %1</translation>
    </message>
</context>
<context>
    <name>Localized</name>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/DefaultVanels.cpp" line="+12"/>
        <source>Research</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Nghiên cứu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Research the following thoroughly. Identify important facts, context, evidence, contradictions, risks, and anything else necessary to understand it properly.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Hãy nghiên cứu kỹ nội dung sau. Xác định các dữ kiện quan trọng, bối cảnh, bằng chứng, mâu thuẫn, rủi ro và mọi điều cần thiết khác để hiểu đúng về nó.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rewrite</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Viết lại</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rewrite the following to improve clarity, structure and readability while preserving the intended meaning.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Hãy viết lại nội dung sau để rõ ràng, mạch lạc và dễ đọc hơn mà vẫn giữ nguyên ý.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shorten</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Rút gọn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the following significantly more concise without removing important information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Hãy làm cho nội dung sau ngắn gọn hơn đáng kể mà không bỏ thông tin quan trọng.

{{selection}}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Explain</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Giải thích</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explain the following clearly and simply. Assume I am intelligent but unfamiliar with the subject.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Hãy giải thích nội dung sau một cách rõ ràng và đơn giản. Giả sử tôi là người thông minh nhưng chưa quen với chủ đề này.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summarize</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summarize the following. Preserve the most important facts, conclusions and actionable information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Hãy tóm tắt nội dung sau. Giữ lại các dữ kiện, kết luận và thông tin có thể hành động quan trọng nhất.

{{selection}}</translation>
    </message>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/Vanel.cpp" line="+17"/>
        <source>Clipboard</source>
        <extracomment>Name of the vanel that opens the clipboard history, and of the clipboard&apos;s ring</extracomment>
        <translation>Bộ nhớ tạm</translation>
    </message>
</context>
<context>
    <name>LockDelay</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/LockDelay.cpp" line="+22"/>
        <source>every time</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>mỗi lần</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a minute</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>sau một phút</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after five minutes</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>sau năm phút</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after an hour</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>sau một giờ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>when I quit Orvalin</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>khi tôi thoát Orvalin</translation>
    </message>
</context>
<context>
    <name>LockGate</name>
    <message>
        <location filename="../OrvalinAppKit/Lock/LockGate.cpp" line="+23"/>
        <source>Orvalin is locked</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Orvalin đang bị khóa</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The lock cannot work on this computer: it has no way to check your password here.</source>
        <comment>Shown to the customer</comment>
        <translation>Khóa không thể hoạt động trên máy tính này: không có cách nào kiểm tra mật khẩu của bạn ở đây.</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+102"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Phần này của Orvalin không có trong bản dựng này.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your change was not saved</source>
        <translation>Thay đổi của bạn chưa được lưu</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>add a prompt</source>
        <translation>thêm prompt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>add a workflow</source>
        <translation>thêm quy trình</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>You have the latest prompts.</source>
        <extracomment>Notice on the Packs tab after a check that found nothing new</extracomment>
        <translation>Bạn đã có các prompt mới nhất.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remove %1?</source>
        <extracomment>Alert title; %1 is a prompt pack&apos;s name</extracomment>
        <translation>Xóa %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>%n prompt từ %1 cũng sẽ bị xóa. Prompt do bạn viết vẫn được giữ nguyên. Bạn có thể thêm lại %1 sau.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete the account for %1?</source>
        <extracomment>%1 is the account&apos;s e-mail address</extracomment>
        <translation>Xóa tài khoản của %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+233"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-149"/>
        <location line="+62"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>open Orvalin settings</source>
        <translation>mở cài đặt Orvalin</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The language was not changed</source>
        <translation>Chưa đổi ngôn ngữ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>edit your prompts</source>
        <translation>sửa prompt của bạn</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 belongs to a pack</source>
        <extracomment>Alert title; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 thuộc về một gói</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however you like.</source>
        <translation>Prompt trong gói được làm mới mỗi khi chúng tôi cải thiện chúng. Hãy tạo bản sao của riêng bạn để thay đổi tùy ý.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make a Copy</source>
        <translation>Tạo bản sao</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The copy was not made</source>
        <translation>Chưa tạo được bản sao</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>change your prompts</source>
        <translation>thay đổi prompt của bạn</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vanel was not changed</source>
        <translation>Vanel chưa được thay đổi</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New Prompts in %1…</source>
        <extracomment>Menu item. %1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>Prompt mới trong %1…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="-16"/>
        <source>The MCP server comes with the download from %1.</source>
        <extracomment>%1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>Máy chủ MCP có sẵn trong bản tải về từ %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Orvalin to Claude Desktop?</source>
        <translation>Thêm Orvalin vào Claude Desktop?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards.</source>
        <translation>Claude Desktop sẽ có thể liệt kê và dùng các prompt của bạn. Tệp cài đặt của nó sẽ được thay đổi, và một bản sao như ban đầu được giữ bên cạnh. Sau đó hãy thoát và mở lại Claude Desktop.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.</source>
        <translation>Đã thêm. Hãy thoát và mở lại Claude Desktop, các prompt của bạn sẽ có trong danh sách prompt của nó.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Claude Desktop&apos;s settings file has a layout Orvalin leaves alone. Use Copy Setup for Other Apps instead.</source>
        <translation>Tệp cài đặt của Claude Desktop có bố cục mà Orvalin không sửa. Hãy dùng Sao chép thiết lập cho ứng dụng khác.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not change Claude Desktop&apos;s settings: %1</source>
        <extracomment>%1 is the system&apos;s reason, often in English</extracomment>
        <translation>Không thể thay đổi cài đặt của Claude Desktop: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not installed on this computer. Install it, then press this again.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 chưa được cài trên máy tính này. Hãy cài đặt rồi nhấn lại nút này.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is asking to add Orvalin. Say yes there.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 đang yêu cầu thêm Orvalin. Hãy đồng ý ở đó.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied. Paste it into a terminal, then start Codex.</source>
        <translation>Đã sao chép. Hãy dán vào terminal rồi khởi động Codex.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste it into your AI&apos;s chat and send it.</source>
        <translation>Hãy dán vào khung chat của AI và gửi đi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:</source>
        <translation>Hãy thêm Orvalin vào các máy chủ MCP để bạn có thể dùng prompt của tôi. Đây là thiết lập:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your %1 key could not be saved in the keyring: %2</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic; %2 the keyring&apos;s reason, often in English</extracomment>
        <translation>Không thể lưu khóa %1 của bạn vào keyring: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 key is saved in this computer&apos;s keyring.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Khóa %1 của bạn đã được lưu trong keyring của máy tính này.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your %1 key is removed.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Đã xóa khóa %1 của bạn.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 did not accept that key. Check it and save it again.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1 không chấp nhận khóa đó. Hãy kiểm tra và lưu lại.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="-2"/>
        <source>Your apps were not changed</source>
        <translation>Ứng dụng của bạn chưa được thay đổi</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This app has no vanels, so only the app goes.</source>
        <extracomment>Alert body</extracomment>
        <translation>Ứng dụng này không có vanel nào, nên chỉ ứng dụng bị xóa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The 1 vanel on it goes too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>1 vanel trên đó cũng bị xóa vĩnh viễn.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>%n vanel trên đó cũng bị xóa vĩnh viễn.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete %1?</source>
        <extracomment>Alert title, one line, no full stop; %1 is the name of an app&apos;s set of vanels</extracomment>
        <translation>Xóa %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <comment>Alert button</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <comment>Alert button</comment>
        <translation>Giữ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>add a vanel</source>
        <translation>thêm vanel</translation>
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
        <translation>Prompt (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All files (*)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Orvalin Backup.json</source>
        <comment>Suggested file name</comment>
        <translation>Orvalin Backup.json</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back Up</source>
        <comment>Title of the window in which a backup is saved</comment>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels, your apps, and how you have Orvalin set up.</source>
        <translation>Vanel, ứng dụng và cách bạn thiết lập Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not save that backup</source>
        <translation>Không thể lưu bản sao lưu đó</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+71"/>
        <source>Your vanels are untouched. %1</source>
        <extracomment>%1 is a sentence that says why the backup could not be saved</extracomment>
        <translation>Các vanel của bạn vẫn nguyên vẹn. %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Open a Backup</source>
        <comment>Title of the window in which a backup is chosen</comment>
        <translation>Mở bản sao lưu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Orvalin backup, or a file somebody shared with you.</source>
        <translation>Bản sao lưu Orvalin, hoặc tệp ai đó đã chia sẻ với bạn.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What should happen to what you have now?</source>
        <translation>Bạn muốn xử lý dữ liệu hiện có thế nào?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding keeps everything you have and puts the file&apos;s vanels alongside it.</source>
        <translation>Khôi phục sẽ thay vanel, ứng dụng và cài đặt của bạn bằng dữ liệu trong tệp này. Thêm vào sẽ giữ mọi thứ bạn có và đặt các vanel của tệp bên cạnh.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Alongside</source>
        <translation>Thêm vào</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put It Back</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We could not read that file</source>
        <translation>Không thể đọc tệp đó</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put back</source>
        <translation>Đã khôi phục</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Đã thêm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin Prompts.md</source>
        <comment>Suggested file name</comment>
        <translation>Orvalin Prompts.md</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as Markdown</source>
        <comment>Title of the window in which the prompts are saved as Markdown</comment>
        <translation>Xuất ra Markdown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts, a heading for each, readable by any AI tool.</source>
        <translation>Prompt của bạn, mỗi prompt một tiêu đề, công cụ AI nào cũng đọc được.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We could not save those prompts</source>
        <translation>Không thể lưu các prompt đó</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import your prompts</source>
        <translation>Nhập prompt của bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from OneNote, Google Keep or your notes app and paste it here. Put each prompt&apos;s name on its own line with its words underneath, and a group&apos;s name above its prompts.</source>
        <translation>Chọn tệp Markdown, văn bản, Word, RTF, OpenDocument, Excel, CSV hoặc JSON. Hoặc sao chép ghi chú từ OneNote, Google Keep hay ứng dụng ghi chú rồi dán vào đây. Đặt tên mỗi prompt trên một dòng riêng với nội dung bên dưới, và tên nhóm phía trên các prompt của nhóm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a File...</source>
        <translation>Chọn tệp...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste What I Copied</source>
        <translation>Dán nội dung đã sao chép</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import prompts</source>
        <translation>nhập prompt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Prompts</source>
        <comment>Title of the window in which a file of prompts is chosen</comment>
        <translation>Nhập prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.</source>
        <translation>Prompt ở dạng Markdown, văn bản, Word, RTF, Excel, CSV hoặc JSON.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That file could not be opened</source>
        <translation>Không thể mở tệp đó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON.</source>
        <translation>Orvalin đọc được Markdown, văn bản, Word, RTF, OpenDocument, Excel, CSV và JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing copied yet</source>
        <translation>Chưa sao chép gì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied.</source>
        <translation>Mở ghi chú chứa prompt, chọn tất cả, sao chép, rồi chọn Dán nội dung đã sao chép.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted prompts</source>
        <translation>Prompt đã dán</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There were no prompts in that</source>
        <translation>Không có prompt nào trong đó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put each prompt&apos;s name on its own line with its words underneath, or give it a heading like ## Summarize.</source>
        <translation>Đặt tên mỗi prompt trên một dòng riêng với nội dung bên dưới, hoặc đặt tiêu đề như ## Tóm tắt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your prompts were not imported</source>
        <translation>Chưa nhập được prompt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Added 1 prompt</source>
        <translation>Đã thêm 1 prompt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>Đã thêm %n prompt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In 1 group.</source>
        <translation>Trong 1 nhóm.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>Trong %n nhóm.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+31"/>
        <source>On this computer</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>Trên máy tính này</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On your iPhone</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>Trên iPhone của bạn</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerSyncFolder.cpp" line="+18"/>
        <source>Choose Your Sync Folder</source>
        <comment>Title</comment>
        <translation>Chọn thư mục đồng bộ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder your file-sync tool shares between your computers.</source>
        <translation>Một thư mục mà công cụ đồng bộ tệp của bạn chia sẻ giữa các máy tính.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/CheckForUpdatesAction.cpp" line="+12"/>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/MainMenu.cpp" line="+87"/>
        <location line="+1"/>
        <source>About Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Giới thiệu Orvalin</translation>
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
        <translation>Cài đặt...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ẩn Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Thoát Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Sửa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Làm lại</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Cắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Dán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvalin Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Trợ giúp Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to Us</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Viết cho chúng tôi</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/HeardPage.cpp" line="+86"/>
        <source>How did you hear about Orvalin?</source>
        <comment>Walkthrough window</comment>
        <translation>Bạn biết đến Orvalin từ đâu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick one. It helps us find more people like you.</source>
        <comment>Walkthrough window</comment>
        <translation>Hãy chọn một. Điều này giúp chúng tôi tìm thêm những người như bạn.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/LockPage.cpp" line="+25"/>
        <source>Lock your prompts</source>
        <comment>Walkthrough window</comment>
        <translation>Khóa prompt của bạn</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Require %1</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock switch; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>Yêu cầu %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>your password</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page, fills %1 in &quot;Require %1&quot; and &quot;Orvalin asks for %1 before...&quot;</extracomment>
        <translation>mật khẩu của bạn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin asks for %1 before the flower opens, before Orvalin opens, or before your prompts change.</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>Orvalin sẽ hỏi %1 trước khi bông hoa mở, trước khi Orvalin mở, hoặc trước khi prompt của bạn thay đổi.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/MakeItYoursPage.cpp" line="+195"/>
        <source>Make it yours</source>
        <comment>Walkthrough window</comment>
        <translation>Tùy biến theo ý bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a flower and a color. You can change them any time in Settings.</source>
        <comment>Walkthrough window</comment>
        <translation>Chọn một bông hoa và một màu. Bạn có thể đổi bất cứ lúc nào trong Cài đặt.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/OnboardingView.cpp" line="+117"/>
        <source>Done</source>
        <comment>Walkthrough window</comment>
        <translation>Xong</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <comment>Walkthrough window</comment>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionPage.cpp" line="+30"/>
        <source>Orvalin works through two plain desktop features: the Services menu and the clipboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin hoạt động nhờ hai tính năng desktop đơn giản: menu Dịch vụ và bộ nhớ tạm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give Open in Orvalin its own shortcut in your desktop&apos;s keyboard settings, to open your vanels from the keyboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Hãy gán cho Mở trong Orvalin một phím tắt riêng trong cài đặt bàn phím của desktop để mở vanel bằng bàn phím.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What you select and type goes only to the app you are in.</source>
        <comment>Walkthrough window</comment>
        <translation>Những gì bạn chọn và gõ chỉ đi tới ứng dụng bạn đang dùng.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts stay on this computer, or sync encrypted with a code only you have.</source>
        <comment>Walkthrough window</comment>
        <translation>Prompt của bạn ở lại trên máy tính này, hoặc được đồng bộ mã hóa bằng mã chỉ bạn có.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin steps aside whenever a password field is open.</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin tránh sang một bên mỗi khi ô mật khẩu đang mở.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your desktop asks again at every start of Orvalin: it cannot keep your answer.</source>
        <comment>Walkthrough window, under the permission; the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Desktop sẽ hỏi lại mỗi lần Orvalin khởi động: nó không thể ghi nhớ câu trả lời của bạn.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your desktop is asking now: answer its question to let Orvalin type.</source>
        <comment>Walkthrough window, in place of the button while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Desktop đang hỏi: hãy trả lời câu hỏi đó để Orvalin có thể gõ.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open Privacy Settings</source>
        <comment>Walkthrough window</comment>
        <translation>Mở cài đặt quyền riêng tư</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/TryItPage.cpp" line="+25"/>
        <source>Try it now</source>
        <comment>Walkthrough window</comment>
        <translation>Thử ngay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a vanel. Its prompt joins the note, and the answer shows below.</source>
        <comment>Walkthrough window</comment>
        <translation>Nhấp vào một vanel. Prompt của nó được thêm vào ghi chú và câu trả lời hiện bên dưới.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WelcomePage.cpp" line="+19"/>
        <source>Welcome to Orvalin</source>
        <comment>Walkthrough window</comment>
        <translation>Chào mừng bạn đến với Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each vanel holds a prompt you use often. Click the flower, pick a vanel, and the prompt lands right where you are typing.</source>
        <comment>Walkthrough window</comment>
        <translation>Mỗi vanel chứa một prompt bạn hay dùng. Nhấp vào bông hoa, chọn một vanel, và prompt sẽ xuất hiện ngay nơi bạn đang gõ.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or press %1 in any app to open your vanels.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Hoặc nhấn %1 trong bất kỳ ứng dụng nào để mở vanel.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WidgetsPage.cpp" line="+28"/>
        <source>On your desktop</source>
        <comment>Walkthrough window</comment>
        <translation>Trên màn hình desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels sit in a widget. Click one to copy its prompt.</source>
        <comment>Walkthrough window</comment>
        <translation>Các vanel nằm trong một widget. Nhấp vào một vanel để sao chép prompt của nó.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open %1 from your applications menu, or run %2.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is the desktop widget&apos;s name in the applications menu; %2 the command that starts it, kept as it is</extracomment>
        <translation>Mở %1 từ menu ứng dụng, hoặc chạy %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/OnboardingWindowController.cpp" line="+169"/>
        <source>Welcome to Orvalin</source>
        <comment>Title</comment>
        <translation>Chào mừng bạn đến với Orvalin</translation>
    </message>
</context>
<context>
    <name>OrvalinService</name>
    <message>
        <location filename="../OrvalinCommand/AppBus.cpp" line="+8"/>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-3"/>
        <source>Select some text first, then choose Open in Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>Hãy chọn văn bản trước, rồi chọn Mở trong Orvalin.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Execution/OrvalinService.cpp" line="+46"/>
        <source>No vanel gave a text; the selection stays as it is.</source>
        <comment>Shown to the customer</comment>
        <translation>Không vanel nào trả về văn bản; phần đã chọn được giữ nguyên.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected text is too long for Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>Văn bản đã chọn quá dài đối với Orvalin.</translation>
    </message>
</context>
<context>
    <name>OwnerCheck</name>
    <message>
        <location filename="../Platform/Linux/PamOwnerCheck.cpp" line="+82"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>mật khẩu của bạn</translation>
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
        <translation>Nhập mật khẩu để cho phép.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <comment>Placeholder of the password field</comment>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow</source>
        <comment>Button that sends the password</comment>
        <translation>Cho phép</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Orvalin is trying to %1.</source>
        <comment>The reason completes the sentence</comment>
        <extracomment>%1 is the reason, a phrase that completes the sentence, such as &quot;open the flower&quot;</extracomment>
        <translation>Orvalin đang muốn %1.</translation>
    </message>
</context>
<context>
    <name>PackCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCoordinator.cpp" line="+144"/>
        <source>New prompts arrived in %1.</source>
        <extracomment>%1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>Có prompt mới trong %1.</translation>
    </message>
</context>
<context>
    <name>PackService</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCatalogue.cpp" line="+12"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Không thể kết nối tới %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack arrived damaged. We will look into it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Gói đó bị hỏng khi tải về. Chúng tôi sẽ kiểm tra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack has been retired.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Gói đó đã ngừng cung cấp.</translation>
    </message>
</context>
<context>
    <name>PackStatus</name>
    <message>
        <location filename="../OrvalinCore/Models/Packs/PackStatus.cpp" line="+14"/>
        <source>We could not get the latest update. %1</source>
        <extracomment>Pack status line; %1 is a sentence that says why</extracomment>
        <translation>Không thể tải bản cập nhật mới nhất. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is ready.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Đã có bản cập nhật.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Đã là bản mới nhất.</translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+67"/>
        <source>Prompt packs</source>
        <extracomment>Section title of the Packs page, shown upper-case</extracomment>
        <translation>Gói prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets of prompts we keep sharpening. Subscribe once and yours stay current.</source>
        <translation>Các bộ prompt chúng tôi liên tục cải thiện. Đăng ký một lần là prompt của bạn luôn mới.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 prompt</source>
        <translation>1 prompt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts</source>
        <extracomment>%n is how many prompts the pack holds</extracomment>
        <translation>
            <numerusform>%n prompt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Loading</source>
        <translation>Đang tải</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for New Prompts</source>
        <translation>Kiểm tra prompt mới</translation>
    </message>
</context>
<context>
    <name>PermissionCopy</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionCopy.cpp" line="+8"/>
        <source>Accessibility access needed</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Cần quyền trợ năng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are all set</source>
        <comment>Onboarding / Settings heading, once granted</comment>
        <translation>Mọi thứ đã sẵn sàng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your desktop keeps this behind a switch. Turn it on and Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body</comment>
        <translation>Desktop của bạn đặt quyền này sau một công tắc. Hãy bật lên để Orvalin có thể đọc nội dung bạn chọn và gõ vào bất kỳ ứng dụng nào bạn đang dùng.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body, once granted</comment>
        <translation>Orvalin có thể đọc nội dung bạn chọn và gõ vào bất kỳ ứng dụng nào bạn đang dùng.</translation>
    </message>
</context>
<context>
    <name>PortalDesktop</name>
    <message>
        <location filename="../Platform/Portal/PortalDesktop.cpp" line="+95"/>
        <source>%1 offers no remote desktop portal: text cannot be typed or pasted into other apps.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the desktop&apos;s name, such as GNOME</extracomment>
        <translation>%1 không có cổng máy tính từ xa: không thể gõ hoặc dán văn bản vào ứng dụng khác.</translation>
    </message>
</context>
<context>
    <name>PreferencesModel</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesModel.cpp" line="+14"/>
        <source>Vanels</source>
        <comment>Settings tab</comment>
        <translation>Vanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workflows</source>
        <comment>Settings tab</comment>
        <translation>Quy trình</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs</source>
        <comment>Settings tab</comment>
        <translation>Gói</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apps</source>
        <comment>Settings tab</comment>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard</source>
        <comment>Settings tab</comment>
        <translation>Bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <comment>Settings tab</comment>
        <translation>Thiết kế</translation>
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
        <translation>Chung</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>your password</source>
        <comment>Name of the owner check</comment>
        <translation>mật khẩu của bạn</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesView.cpp" line="+286"/>
        <source>Two ways to use Orvalin</source>
        <translation>Hai cách dùng Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <translation>Chọn văn bản, rồi chọn Dịch vụ, Mở trong Orvalin. Chọn một vanel và nó sẽ thay thế phần bạn chọn ngay tại chỗ.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <translation>Hoặc nhấp vào bông hoa, chọn một vanel rồi nhấn Ctrl V để dán.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Privacy Settings</source>
        <translation>Mở cài đặt quyền riêng tư</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your vanels</source>
        <translation>Vanel của bạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your workflows</source>
        <translation>Quy trình của bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.</source>
        <translation>Quy trình sẽ mở liên kết hoặc ứng dụng khi bạn nhấp vào vanel của nó. Quy trình nằm trên bông hoa cùng các prompt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This page is not available in this build yet.</source>
        <translation>Trang này chưa có trong bản dựng này.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Add Vanel</source>
        <translation>Thêm vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Prompts</source>
        <translation>Nhập prompt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrange</source>
        <translation>Sắp xếp</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No workflows yet.</source>
        <translation>Chưa có quy trình nào.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Workflow</source>
        <translation>Thêm quy trình</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/Presence.cpp" line="+17"/>
        <source>Turn %1 on before you turn off %2. Orvalin needs one of them to open.</source>
        <comment>Refusal when the last way to open Orvalin would be switched off</comment>
        <extracomment>%1 and %2 are ways to open the app: &quot;the panel icon&quot; and &quot;the button&quot;, translated as such</extracomment>
        <translation>Hãy bật %1 trước khi tắt %2. Orvalin cần ít nhất một trong hai để mở.</translation>
    </message>
</context>
<context>
    <name>ProviderButtons</name>
    <message>
        <location filename="../OrvalinUI/Account/ProviderButtons.cpp" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>Đăng nhập bằng Apple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Microsoft</source>
        <translation>Đăng nhập bằng Microsoft</translation>
    </message>
</context>
<context>
    <name>QRCodeImage</name>
    <message>
        <location filename="../OrvalinUI/Account/QRCodeImage.cpp" line="+15"/>
        <source>A QR code for adding a device</source>
        <extracomment>VoiceOver label for the QR code image</extracomment>
        <translation>Mã QR để thêm thiết bị</translation>
    </message>
</context>
<context>
    <name>RingStyle</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/RingStyle.cpp" line="+8"/>
        <source>Glass</source>
        <comment>Ring fill style</comment>
        <translation>Kính</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring fill style</comment>
        <translation>Màu hoa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <comment>Ring label color</comment>
        <translation>Tự động</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Ring label color</comment>
        <translation>Trắng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <comment>Ring label color</comment>
        <translation>Đen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring label color</comment>
        <translation>Màu hoa</translation>
    </message>
</context>
<context>
    <name>SandboxedUsage</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/SandboxedUsage.cpp" line="+7"/>
        <source>Two ways to use Orvalin</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Hai cách dùng Orvalin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Chọn văn bản, rồi chọn Dịch vụ, Mở trong Orvalin. Chọn một vanel và nó sẽ thay thế phần bạn chọn ngay tại chỗ.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Hoặc nhấp vào bông hoa, chọn một vanel rồi nhấn Ctrl V để dán.</translation>
    </message>
</context>
<context>
    <name>SettingsCopy</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/SettingsCopy.cpp" line="+217"/>
        <source>turn off a lock</source>
        <comment>Completes: Orvalin is trying to ...</comment>
        <translation>tắt một khóa</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the panel icon</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>biểu tượng trên bảng điều khiển</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the button</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>nút</translation>
    </message>
</context>
<context>
    <name>SettingsLockPage</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/SettingsLockPage.cpp" line="+45"/>
        <source>The keyboard keeps working as usual.</source>
        <translation>Bàn phím vẫn hoạt động như bình thường.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On</source>
        <comment>Lock row value</comment>
        <translation>Bật</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Lock row value</comment>
        <translation>Tắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Require %1 to unlock</source>
        <comment>Toggle label</comment>
        <extracomment>Toggle label; %1 names the owner check, such as &quot;your password&quot;</extracomment>
        <translation>Yêu cầu %1 để mở khóa</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening the flower</source>
        <translation>Mở bông hoa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening Orvalin</source>
        <translation>Mở Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your prompts</source>
        <translation>Thay đổi prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before</source>
        <translation>Hỏi trước khi</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ask again</source>
        <translation>Hỏi lại</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/RateAndShareActions.cpp" line="+27"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:</source>
        <comment>Share Orvalin in a software-store copy, the words before the link</comment>
        <translation>Đừng gõ lại mãi những chỉ dẫn AI giống nhau. Orvalin giữ các prompt tốt nhất của bạn trên một bông hoa nhỏ trong mọi ứng dụng: chọn một vanel và prompt xuất hiện ngay nơi bạn gõ. Miễn phí trên iPhone, iPad và Linux:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:</source>
        <comment>Share Orvalin, the words before the link</comment>
        <translation>Đừng gõ lại mãi những chỉ dẫn AI giống nhau. Orvalin giữ các prompt tốt nhất của bạn trên một bông hoa nhỏ trong mọi ứng dụng: chọn một vanel và prompt xuất hiện ngay nơi bạn gõ. Miễn phí trên Mac, Windows, Linux, iPhone, iPad và Android:</translation>
    </message>
</context>
<context>
    <name>SharedPromptView</name>
    <message>
        <location filename="../OrvalinUI/SharedPromptView/SharedPromptView.cpp" line="+77"/>
        <source>Someone shared this workflow with you</source>
        <translation>Ai đó đã chia sẻ quy trình này với bạn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Someone shared this prompt with you</source>
        <translation>Ai đó đã chia sẻ prompt này với bạn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clicking this workflow&apos;s vanel opens a link, an app or a Shortcut. Keep the workflow if you trust whoever sent it.</source>
        <translation>Nhấp vào vanel của quy trình này sẽ mở một liên kết, một ứng dụng hoặc một Shortcut. Chỉ giữ quy trình nếu bạn tin người đã gửi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This prompt is text, and it goes on your flower.</source>
        <translation>Prompt này là văn bản và sẽ được đặt lên bông hoa của bạn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clicking its vanel opens this link:</source>
        <comment>Shared prompt window, above the link</comment>
        <translation>Nhấp vào vanel sẽ mở liên kết này:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel opens this app:</source>
        <comment>Shared prompt window, above the app</comment>
        <translation>Nhấp vào vanel sẽ mở ứng dụng này:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel runs this Shortcut:</source>
        <comment>Shared prompt window, above the Shortcut</comment>
        <translation>Nhấp vào vanel sẽ chạy Shortcut này:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No thanks</source>
        <translation>Không, cảm ơn</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep it</source>
        <translation>Giữ lại</translation>
    </message>
</context>
<context>
    <name>SharedPromptWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/SharedPromptWindowController.cpp" line="+43"/>
        <source>Shared workflow</source>
        <comment>Title</comment>
        <translation>Quy trình được chia sẻ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared prompt</source>
        <comment>Title</comment>
        <translation>Prompt được chia sẻ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shared vanel was not kept</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Chưa giữ vanel được chia sẻ</translation>
    </message>
</context>
<context>
    <name>SharedUsageView</name>
    <message>
        <location filename="../OrvalinGlance/Usage/SharedUsageView.cpp" line="+124"/>
        <source>From your Mac, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Từ máy Mac của bạn, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From your computer, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Từ máy tính của bạn, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1% left</source>
        <comment>AI usage under a flower, what is left of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Còn %1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% used</source>
        <comment>AI usage under a flower, what is used of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Đã dùng %1%</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/SingleInstance.cpp" line="+220"/>
        <source>The running Orvalin did not answer.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Orvalin đang chạy không phản hồi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The running Orvalin belongs to another user.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Orvalin đang chạy thuộc về người dùng khác.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The running Orvalin did not take the arguments.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Orvalin đang chạy không nhận các tham số.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+186"/>
        <location line="+2"/>
        <source>Orvalin cannot type yet</source>
        <comment>Menu item</comment>
        <translation>Orvalin chưa thể gõ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orvalin is ready</source>
        <comment>Menu item</comment>
        <translation>Orvalin đã sẵn sàng</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 (build %2)</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the version, such as 2.4.1; %2 the number of this build of it</extracomment>
        <translation>Phiên bản %1 (bản dựng %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in as %1</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Đã đăng nhập với %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Settings…</source>
        <comment>Menu item</comment>
        <translation>Cài đặt tài khoản…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out</source>
        <comment>Menu item</comment>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow Orvalin to Type for You…</source>
        <comment>Menu item</comment>
        <translation>Cho phép Orvalin gõ giúp bạn…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>To use %1, bind it in the desktop&apos;s settings</source>
        <comment>Menu item</comment>
        <extracomment>%1 is a key combination, such as Alt+Space</extracomment>
        <translation>Để dùng %1, hãy gán phím này trong cài đặt của desktop</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Bind Command</source>
        <comment>Menu item</comment>
        <translation>Sao chép lệnh gán phím</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Vanels</source>
        <comment>Menu item</comment>
        <translation>Mở vanel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <comment>Menu item</comment>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Prompts Right Away</source>
        <comment>Menu item</comment>
        <translation>Gửi prompt ngay</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unlock to Show…</source>
        <comment>Menu item</comment>
        <translation>Mở khóa để hiện…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recently Used</source>
        <comment>Menu item</comment>
        <translation>Dùng gần đây</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>Hiện %n vanel bị ẩn</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 1 Hidden Vanel</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows the one hidden vanel again while names are locked</extracomment>
        <translation>Hiện 1 vanel bị ẩn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show %1</source>
        <comment>Menu item</comment>
        <translation>Hiện %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vanel Labels</source>
        <comment>Menu item</comment>
        <translation>Nhãn vanel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Preview on Hover</source>
        <comment>Menu item</comment>
        <translation>Xem trước khi di chuột</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide in Full Screen</source>
        <comment>Menu item</comment>
        <translation>Ẩn khi toàn màn hình</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peek Before Inserting</source>
        <comment>Menu item</comment>
        <translation>Xem trước khi chèn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Flower Open</source>
        <comment>Menu item</comment>
        <translation>Giữ bông hoa mở</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appearance</source>
        <comment>Menu item</comment>
        <translation>Giao diện</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Launch at Login</source>
        <comment>Menu item</comment>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock Button Position</source>
        <comment>Menu item</comment>
        <translation>Khóa vị trí nút</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+68"/>
        <source>Text Size</source>
        <comment>Menu item</comment>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Settings…</source>
        <comment>Menu item</comment>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a Sample Conflict</source>
        <comment>Menu item</comment>
        <translation>Hiện xung đột mẫu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sync Across All Devices and Platforms…</source>
        <comment>Menu item</comment>
        <translation>Đồng bộ trên mọi thiết bị và nền tảng…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share Orvalin…</source>
        <comment>Menu item</comment>
        <translation>Chia sẻ Orvalin…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock</source>
        <comment>Menu item</comment>
        <translation>Khóa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rate Orvalin</source>
        <comment>Menu item</comment>
        <translation>Đánh giá Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <comment>Menu item</comment>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <comment>Menu item</comment>
        <translation>Truy cập trang web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <comment>Menu item</comment>
        <translation>Hướng dẫn bắt đầu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feature Request…</source>
        <comment>Menu item</comment>
        <translation>Đề xuất tính năng…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <comment>Menu item</comment>
        <translation>Báo lỗi…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu item</comment>
        <translation>Thoát Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match device</source>
        <comment>Menu item</comment>
        <translation>Theo thiết bị</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/UsageMenuItems.cpp" line="+142"/>
        <source>AI Usage Settings…</source>
        <comment>Menu item</comment>
        <translation>Cài đặt mức dùng AI…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show My AI Usage…</source>
        <comment>Menu item</comment>
        <translation>Hiện mức dùng AI của tôi…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AI Usage</source>
        <comment>Menu item</comment>
        <translation>Mức dùng AI</translation>
    </message>
</context>
<context>
    <name>SummonKeysText</name>
    <message>
        <location filename="../OrvalinUI/Text/SummonKeysText.cpp" line="+24"/>
        <source>Off</source>
        <comment>Shortcut choice: no key opens the vanels</comment>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>SyncCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncCoordinator.cpp" line="+8"/>
        <source>On this computer</source>
        <extracomment>Sync conflict screen, this device&apos;s own name</extracomment>
        <translation>Trên máy tính này</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On your other device</source>
        <extracomment>Sync conflict screen, the other side&apos;s device name</extracomment>
        <translation>Trên thiết bị kia của bạn</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunner.cpp" line="+49"/>
        <source>Install Orvalin from %1 or your software store to carry your prompts through your sync folder.</source>
        <extracomment>Shown to the customer, why sync is off; %1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>Hãy cài Orvalin từ %1 hoặc cửa hàng phần mềm để đồng bộ prompt qua thư mục đồng bộ.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose your sync folder in Settings to carry your prompts between your computers.</source>
        <extracomment>Shown to the customer, why sync is off</extracomment>
        <translation>Hãy chọn thư mục đồng bộ trong Cài đặt để đồng bộ prompt giữa các máy tính.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerConflicts.cpp" line="+41"/>
        <location line="+18"/>
        <source>Deleted</source>
        <extracomment>Sync conflict screen, what happened to this prompt
----------
Sync conflict screen, what happened to this board</extracomment>
        <translation>Đã xóa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vanel set that opens first</source>
        <extracomment>Sync conflict screen, describes a board</extracomment>
        <translation>Bộ vanel mở đầu tiên</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your vanel sets</source>
        <translation>Một trong các bộ vanel của bạn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2.</source>
        <extracomment>Sync conflict screen, settings summary: flower shape and color; %1 is a flower&apos;s name, %2 a colour&apos;s name, both as the design tab shows them</extracomment>
        <translation>%1 màu %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use whatever is on the clipboard</source>
        <extracomment>Sync conflict screen, what happens when nothing is selected</extracomment>
        <translation>dùng nội dung trong bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>insert the instruction on its own</source>
        <translation>chỉ chèn chỉ dẫn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When nothing is selected: %1.</source>
        <extracomment>Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it</extracomment>
        <translation>Khi không có gì được chọn: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on</source>
        <extracomment>Sync conflict screen, a setting is switched on / off</extracomment>
        <translation>bật</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>tắt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also copy what a vanel inserts: %1.</source>
        <extracomment>Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here</extracomment>
        <translation>Sao chép cả nội dung vanel chèn vào: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+59"/>
        <source>Your settings</source>
        <extracomment>Sync conflict screen, name of the settings record</extracomment>
        <translation>Cài đặt của bạn</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Removed</source>
        <extracomment>Sync conflict screen, what happened to a pack</extracomment>
        <translation>Đã gỡ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Đã thêm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flowers</source>
        <extracomment>How usage shows: flowers</extracomment>
        <translation>Hoa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars</source>
        <extracomment>How usage shows: bars</extracomment>
        <translation>Thanh</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <extracomment>How usage shows: flowers and bars</extracomment>
        <translation>Cả hai</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>counting down</source>
        <extracomment>Sync conflict screen, usage counts what is left / what is used</extracomment>
        <translation>giảm dần</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>counting up</source>
        <translation>tăng dần</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI usage: %1, %2.</source>
        <extracomment>Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them</extracomment>
        <translation>Mức dùng AI: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 in %3.</source>
        <extracomment>Sync conflict screen, one AI&apos;s usage flower and color; %1 is an AI service&apos;s name, %2 a flower&apos;s name, %3 a colour&apos;s name</extracomment>
        <translation>%1: %2 màu %3.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+6"/>
        <source>That recovery code does not open these prompts.</source>
        <extracomment>Status line</extracomment>
        <translation>Mã khôi phục đó không mở được các prompt này.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We could not reach %1.</source>
        <extracomment>Fallback error message; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Không thể kết nối tới %1.</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Waiting on you.</source>
        <extracomment>Status line</extracomment>
        <translation>Đang chờ bạn.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Status line</extracomment>
        <translation>Mọi thứ đã mới nhất.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synced.</source>
        <extracomment>Status line</extracomment>
        <translation>Đã đồng bộ.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>“%1”</source>
        <extracomment>Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One synced record from another computer could not be read and was set aside.</source>
        <extracomment>Status line: a synced record made on another computer could not be read and is kept aside</extracomment>
        <translation>Một bản ghi đã đồng bộ từ máy tính khác không đọc được và đã được để riêng.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>%n bản ghi đã đồng bộ từ máy tính khác không đọc được và đã được để riêng.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>one from another computer</source>
        <extracomment>Status line, after the names of the records set aside: one more, made on another computer</extracomment>
        <translation>một bản ghi từ máy tính khác</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>%n bản ghi từ máy tính khác</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One synced record could not be read and was set aside: %1.</source>
        <extracomment>Status line: a synced record that could not be read is kept aside; %1 names it</extracomment>
        <translation>Một bản ghi đã đồng bộ không đọc được và đã được để riêng: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>%n bản ghi đã đồng bộ không đọc được và đã được để riêng: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One synced record is still set aside.</source>
        <extracomment>Status line: a synced record named earlier is still kept aside</extracomment>
        <translation>Một bản ghi đã đồng bộ vẫn đang được để riêng.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>%n bản ghi đã đồng bộ vẫn đang được để riêng.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSealingError</name>
    <message>
        <location filename="../OrvalinCore/Sync/SyncSealingError.cpp" line="+10"/>
        <source>That recovery code does not open these prompts. Check it and try again.</source>
        <extracomment>Sync error</extracomment>
        <translation>Mã khôi phục đó không mở được các prompt này. Hãy kiểm tra và thử lại.</translation>
    </message>
</context>
<context>
    <name>SyncServerFailure</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncServerFailure.cpp" line="+14"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Không thể kết nối tới %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Bạn đã bị đăng xuất. Hãy đăng nhập lại để tiếp tục.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Máy chủ của chúng tôi gặp sự cố. Hãy thử lại sau một phút.</translation>
    </message>
</context>
<context>
    <name>SyncStepsWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncStepsWindowController.cpp" line="+58"/>
        <source>Sync</source>
        <extracomment>Title of the window with the steps for syncing another device</extracomment>
        <translation>Đồng bộ</translation>
    </message>
</context>
<context>
    <name>TemplateVariable</name>
    <message>
        <location filename="../OrvalinCore/Templating/TemplateVariable.cpp" line="+34"/>
        <source>the text you selected</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{selection}} variable.</extracomment>
        <translation>văn bản bạn đã chọn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>what you last copied</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{clipboard}} variable.</extracomment>
        <translation>nội dung bạn sao chép gần nhất</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>today&apos;s date</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{date}} variable.</extracomment>
        <translation>ngày hôm nay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{time}} variable.</extracomment>
        <translation>thời gian</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the app you are typing in</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{app}} variable.</extracomment>
        <translation>ứng dụng bạn đang gõ</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/TextSize.cpp" line="+24"/>
        <source>Small</source>
        <comment>Text size setting</comment>
        <translation>Nhỏ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard</source>
        <comment>Text size setting</comment>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <comment>Text size setting</comment>
        <translation>Lớn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger</source>
        <comment>Text size setting</comment>
        <translation>Lớn hơn</translation>
    </message>
</context>
<context>
    <name>TextSizeRow</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+7"/>
        <source>Text Size</source>
        <comment>Accessibility label, read aloud by screen readers</comment>
        <translation>Cỡ chữ</translation>
    </message>
</context>
<context>
    <name>ThisDevice</name>
    <message>
        <location filename="../OrvalinUI/Account/ThisDevice.cpp" line="+17"/>
        <source>Your prompts are encrypted on this computer before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Prompt của bạn được mã hóa trên máy tính này trước khi rời khỏi máy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPhone before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Prompt của bạn được mã hóa trên iPhone này trước khi rời khỏi máy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPad before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Prompt của bạn được mã hóa trên iPad này trước khi rời khỏi máy.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock your synced prompts on this computer first.</source>
        <comment>Account message</comment>
        <translation>Hãy mở khóa các prompt đã đồng bộ trên máy tính này trước.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPhone first.</source>
        <comment>Account message</comment>
        <translation>Hãy mở khóa các prompt đã đồng bộ trên iPhone này trước.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPad first.</source>
        <comment>Account message</comment>
        <translation>Hãy mở khóa các prompt đã đồng bộ trên iPad này trước.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this computer stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Thao tác này xóa vĩnh viễn tài khoản và mọi thứ đã đồng bộ trong đó, trên mọi thiết bị. Các vanel trên máy tính này vẫn được giữ nguyên.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPhone stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Thao tác này xóa vĩnh viễn tài khoản và mọi thứ đã đồng bộ trong đó, trên mọi thiết bị. Các vanel trên iPhone này vẫn được giữ nguyên.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPad stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>Thao tác này xóa vĩnh viễn tài khoản và mọi thứ đã đồng bộ trong đó, trên mọi thiết bị. Các vanel trên iPad này vẫn được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>TransferError</name>
    <message>
        <location filename="../OrvalinCore/ImportExport/TransferError.cpp" line="+10"/>
        <source>That export came from a newer version of Orvalin (format %lld). Update and try again.</source>
        <comment>Refusal when an export file is from a future version</comment>
        <extracomment>%lld is the file&apos;s format number</extracomment>
        <translation>Tệp xuất đó đến từ phiên bản Orvalin mới hơn (định dạng %lld). Hãy cập nhật rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>UrlEntryPoints</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/UrlEntryPoints.cpp" line="+32"/>
        <source>That link does not hold a prompt</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Liên kết đó không chứa prompt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Links are long, and chat apps and email clients cut them. Ask for it again as plain text, or have the sender paste the prompt itself.</source>
        <comment>Alert body</comment>
        <translation>Liên kết thường dài, và các ứng dụng chat hay email hay cắt ngắn chúng. Hãy xin lại dưới dạng văn bản thuần, hoặc nhờ người gửi dán chính prompt đó.</translation>
    </message>
</context>
<context>
    <name>UsageBarCard</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageBarCard.cpp" line="+88"/>
        <source>Resets %1, ahead of pace</source>
        <comment>AI usage bar, used faster than even use</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Đặt lại: %1, dùng nhanh hơn dự kiến</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resets %1</source>
        <comment>AI usage bar, when the limit resets</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Đặt lại: %1</translation>
    </message>
</context>
<context>
    <name>UsageCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Usage/UsageCoordinator.cpp" line="+173"/>
        <source>Apple Intelligence is on.</source>
        <extracomment>AI usage, the Siri flower</extracomment>
        <translation>Apple Intelligence đang bật.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn on Apple Intelligence in System Settings.</source>
        <translation>Hãy bật Apple Intelligence trong Cài đặt hệ thống.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 reports status only.</source>
        <extracomment>AI usage, a service with no usage number; %1 is an AI service&apos;s name, such as Gemini</extracomment>
        <translation>%1 chỉ báo trạng thái.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not read your usage. Try again in a few minutes.</source>
        <extracomment>AI usage</extracomment>
        <translation>Không thể đọc mức dùng của bạn. Hãy thử lại sau vài phút.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sign in to Claude to see usage</source>
        <translation>Đăng nhập Claude để xem mức dùng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to your ChatGPT account to see your usage.</source>
        <translation>Đăng nhập tài khoản ChatGPT để xem mức dùng của bạn.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1% used</source>
        <extracomment>AI usage; %1 is a whole number from 0 to 100</extracomment>
        <translation>Đã dùng %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% used, resets %2</source>
        <extracomment>AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)</extracomment>
        <translation>Đã dùng %1%, đặt lại: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Working</source>
        <extracomment>AI service status</extracomment>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slow replies</source>
        <extracomment>AI service status, when its status page names nothing</extracomment>
        <translation>Phản hồi chậm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline</source>
        <extracomment>AI service status</extracomment>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status unknown</source>
        <extracomment>AI service status</extracomment>
        <translation>Không rõ trạng thái</translation>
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
        <translation>5 giờ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This week</source>
        <translation>Tuần này</translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ActionChoices.cpp" line="+8"/>
        <source>Put it where I am typing</source>
        <translation>Đặt vào nơi tôi đang gõ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace what I have selected</source>
        <translation>Thay thế phần tôi đã chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy it to the clipboard</source>
        <translation>Sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a group of prompts</source>
        <translation>Mở một nhóm prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a link</source>
        <translation>Mở liên kết</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an app</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run a Shortcut (on your other computers only)</source>
        <extracomment>Editor&apos;s action choice, shown only for a vanel made on another computer whose action runs a Shortcut there; nothing runs it on Linux</extracomment>
        <translation>Chạy Shortcut (chỉ trên các máy tính khác của bạn)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ask AI, and put its answer where I am typing</source>
        <translation>Hỏi AI và đặt câu trả lời vào nơi tôi đang gõ</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ApplicationChooser.cpp" line="+30"/>
        <source>Choose App</source>
        <comment>Title</comment>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose</source>
        <comment>Button</comment>
        <translation>Chọn</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ImproveSection.cpp" line="+56"/>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="+124"/>
        <source>Improve</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Cải thiện</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Improving…</source>
        <translation>Đang cải thiện…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Thay thế</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as New</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Lưu thành mới</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Try Again</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy Request</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Sao chép yêu cầu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use This</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Dùng bản này</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/InstructionField.cpp" line="+148"/>
        <source>Read from the document each time this vanel runs, so change the words there.</source>
        <translation>Được đọc từ tài liệu mỗi khi vanel này chạy, vì vậy hãy sửa nội dung ở đó.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Another...</source>
        <comment>Button</comment>
        <translation>Chọn tài liệu khác...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type It Here Instead</source>
        <comment>Button</comment>
        <translation>Gõ tại đây</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Use a Document Instead...</source>
        <comment>Button</comment>
        <translation>Dùng tài liệu...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Works with Word, RTF, OpenDocument, Markdown or plain text.</source>
        <translation>Hỗ trợ Word, RTF, OpenDocument, Markdown hoặc văn bản thuần.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ResizeStrip.cpp" line="+16"/>
        <source>Drag to make the box taller</source>
        <translation>Kéo để làm khung cao hơn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resize the instruction box</source>
        <translation>Đổi kích thước khung chỉ dẫn</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="-15"/>
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside it</source>
        <translation>Bên trong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instruction</source>
        <translation>Chỉ dẫn</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What happens</source>
        <translation>Điều gì xảy ra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Research</source>
        <translation>Nghiên cứu</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Press Return after it goes in</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Nhấn Enter sau khi chèn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a chat box where Return sends. Your prompt goes in and is sent.</source>
        <extracomment>Explains the option &quot;Press Return after it goes in&quot;</extracomment>
        <translation>Dành cho khung chat gửi khi nhấn Enter. Prompt được chèn và gửi đi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type instead of paste</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Gõ thay vì dán</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types the words key by key, so slash commands like /review work in Claude, ChatGPT, Cursor and Slack.</source>
        <extracomment>Explains the option &quot;Type instead of paste&quot;; the app names are brand names</extracomment>
        <translation>Gõ từng phím một, để các lệnh gạch chéo như /review hoạt động trong Claude, ChatGPT, Cursor và Slack.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On your flower</source>
        <translation>Trên bông hoa</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>this group</source>
        <comment>Fallback name for a group with no name yet</comment>
        <translation>nhóm này</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A group holds other prompts. To put one inside it, edit that prompt and choose %1 under Group.</source>
        <extracomment>Editor of a group; %1 is the group&apos;s name, &quot;Group&quot; the title of the editor&apos;s group picker</extracomment>
        <translation>Nhóm chứa các prompt khác. Để đặt một prompt vào đó, hãy sửa prompt đó và chọn %1 trong mục Nhóm.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/TemplateVariableChips.cpp" line="+8"/>
        <source>What you have selected</source>
        <translation>Phần bạn đã chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you last copied</source>
        <translation>Nội dung bạn sao chép gần nhất</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app you are in</source>
        <translation>Ứng dụng bạn đang dùng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>Ngày hôm nay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time now</source>
        <translation>Thời gian hiện tại</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+136"/>
        <source>What replaces your selection</source>
        <translation>Nội dung thay thế phần bạn chọn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets copied</source>
        <translation>Nội dung được sao chép</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets sent to AI</source>
        <translation>Nội dung được gửi tới AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets inserted</source>
        <translation>Nội dung được chèn</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the text you had selected</source>
        <translation>văn bản bạn đã chọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whatever you last copied</source>
        <translation>nội dung bạn sao chép gần nhất</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix the instruction above to see this.</source>
        <translation>Hãy sửa chỉ dẫn ở trên để xem phần này.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing yet.</source>
        <comment>Preview when the prompt renders to nothing</comment>
        <translation>Chưa có gì.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln ký tự</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorView.cpp" line="+92"/>
        <source>Delete</source>
        <comment>Button</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Vanel</source>
        <comment>Button</comment>
        <translation>Thêm vanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Button</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/WorkflowTargetField.cpp" line="+59"/>
        <source>Put {{selection}} where what you selected should go in the link.</source>
        <translation>Đặt {{selection}} vào vị trí trong liên kết mà phần bạn chọn cần xuất hiện.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose App…</source>
        <comment>Button</comment>
        <translation>Chọn ứng dụng…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Shortcut&apos;s name</source>
        <translation>Tên Shortcut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shortcuts have no counterpart on Linux. The name is kept as it is for your other computers.</source>
        <translation>Shortcuts không có trên Linux. Tên được giữ nguyên cho các máy tính khác của bạn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No app chosen yet</source>
        <comment>Workflow editor</comment>
        <translation>Chưa chọn ứng dụng</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/VanelEditor/VanelEditorWindowController.cpp" line="+36"/>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add an AI key in Settings, AI to use your own key.</source>
        <comment>Error message</comment>
        <translation>Hãy thêm khóa AI trong Cài đặt, AI để dùng khóa của riêng bạn.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save your changes to this vanel before Orvalin quits?</source>
        <translation>Lưu thay đổi cho vanel này trước khi Orvalin thoát?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes you don&apos;t save are lost.</source>
        <translation>Những thay đổi chưa lưu sẽ bị mất.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Alert button</comment>
        <translation>Lưu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Save</source>
        <comment>Alert button</comment>
        <translation>Không lưu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <comment>Alert button</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Edit %1</source>
        <comment>Title</comment>
        <extracomment>Window title; %1 is the vanel&apos;s name</extracomment>
        <translation>Sửa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Vanel</source>
        <comment>Title</comment>
        <translation>Vanel mới</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Choose a Document</source>
        <comment>Title</comment>
        <translation>Chọn tài liệu</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+32"/>
        <source>Your vanel was not saved</source>
        <comment>Title of the alert shown when the store could not write the vanel</comment>
        <translation>Vanel của bạn chưa được lưu</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Prompt</source>
        <comment>Vanel kind</comment>
        <translation>Prompt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 improved</source>
        <comment>Name of a vanel saved from Improve</comment>
        <extracomment>Becomes the name of a new vanel; %1 is the name of the vanel it was made from</extracomment>
        <translation>%1 đã cải thiện</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Keep at least one vanel</source>
        <translation>Hãy giữ ít nhất một vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your flower needs a vanel on it to click.</source>
        <translation>Bông hoa cần có ít nhất một vanel để nhấp.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your vanel was not deleted</source>
        <comment>Title of the alert shown when the store could not delete the vanel</comment>
        <translation>Vanel của bạn chưa được xóa</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+32"/>
        <source>OK</source>
        <comment>Alert button</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VanelLabels</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/VanelLabels.cpp" line="+9"/>
        <source>Icon and Text</source>
        <comment>Vanel label setting</comment>
        <translation>Biểu tượng và chữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Only</source>
        <comment>Vanel label setting</comment>
        <translation>Chỉ chữ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icon Only</source>
        <comment>Vanel label setting</comment>
        <translation>Chỉ biểu tượng</translation>
    </message>
</context>
<context>
    <name>VanelList</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/VanelList.cpp" line="+128"/>
        <source>Copied to your clipboard</source>
        <translation>Đã sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Chia sẻ %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Clipboard on your flower</source>
        <translation>Hiện Bộ nhớ tạm trên bông hoa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit this vanel</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Sửa vanel này</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit %1</source>
        <translation>Sửa %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show %1 on your flower</source>
        <extracomment>Switch&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Hiện %1 trên bông hoa</translation>
    </message>
</context>
<context>
    <name>VanelStyleSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/VanelStyleSection.cpp" line="+56"/>
        <source>Vanel labels</source>
        <translation>Nhãn vanel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show a preview when the pointer rests on a vanel</source>
        <translation>Hiện bản xem trước khi con trỏ dừng trên vanel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanel color</source>
        <translation>Màu vanel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text color</source>
        <translation>Màu chữ</translation>
    </message>
</context>
<context>
    <name>VoiceCommandLine</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-5"/>
        <source>No prompt is called &quot;%1&quot;; orvalin --list-prompts shows their names.</source>
        <comment>Command line; keep &quot;orvalin --list-prompts&quot; as it is</comment>
        <extracomment>Command line; %1 is the name the user typed; keep &quot;orvalin --list-prompts&quot; as it is</extracomment>
        <translation>Không có prompt nào tên “%1”; lệnh orvalin --list-prompts sẽ hiện tên của chúng.</translation>
    </message>
</context>
<context>
    <name>VoiceRequests</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/VoiceRequests.cpp" line="+39"/>
        <source>Open Orvalin and pick a prompt.</source>
        <translation>Hãy mở Orvalin và chọn một prompt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvalin is locked: your password was not given.</source>
        <translation>Orvalin đang bị khóa: bạn chưa nhập mật khẩu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orvalin could not read %1 in %2, so it cannot tell which prompts there are.</source>
        <extracomment>%1 is one or more file names, %2 the folder that holds them</extracomment>
        <translation>Orvalin không thể đọc %1 trong %2 nên không biết có những prompt nào.</translation>
    </message>
</context>
<context>
    <name>WalkthroughSample</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/WalkthroughSample.cpp" line="+17"/>
        <source>Summarize</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summarize this in one sentence.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Tóm tắt nội dung này trong một câu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The launch is now Thursday, so finish the review and the store pictures by Wednesday at noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Buổi ra mắt giờ dời sang thứ Năm, nên hãy hoàn tất việc duyệt và ảnh cho cửa hàng trước trưa thứ Tư.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shorten</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Rút gọn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make this shorter.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Làm cho nội dung này ngắn hơn.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Launch moves to Thursday. Tasks due Wednesday noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Ra mắt dời sang thứ Năm. Hạn chót trưa thứ Tư.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendlier</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Thân thiện hơn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewrite this to sound warmer.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Viết lại cho giọng ấm áp hơn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hi everyone! Quick update: we are launching Thursday now. One more review and a last look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at noon!</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Chào mọi người! Cập nhật nhanh: chúng ta sẽ ra mắt vào thứ Năm. Chỉ cần duyệt thêm một lần và xem lại ảnh cho cửa hàng lần cuối là xong. Cảm ơn mọi người đã hoàn tất trước trưa thứ Tư!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To-do list</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn this into a to-do list.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Biến nội dung này thành danh sách việc cần làm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Finish the build review
2. Check the store pictures
3. Wrap up your tasks by Wednesday noon</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>1. Hoàn tất duyệt bản dựng
2. Kiểm tra ảnh cho cửa hàng
3. Xong các việc của bạn trước trưa thứ Tư</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need a final check. Please finish your tasks by Wednesday at noon.</source>
        <comment>Walkthrough Try it: the sample note a vanel is applied to</comment>
        <translation>Chào cả nhóm, buổi ra mắt dời sang thứ Năm. Bản dựng cần duyệt thêm một lần, và ảnh cho cửa hàng cần được kiểm tra lần cuối. Mọi người hãy hoàn tất công việc trước trưa thứ Tư nhé.</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <location filename="../Platform/Wayland/WaylandConnection.cpp" line="+31"/>
        <source>the flower cannot float above other windows on every workspace</source>
        <translation>bông hoa không thể nổi trên các cửa sổ khác ở mọi không gian làm việc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text cannot be typed or pasted into other apps</source>
        <translation>không thể gõ hoặc dán văn bản vào ứng dụng khác</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the clipboard history, the selection and giving back your clipboard after a paste do not work</source>
        <translation>lịch sử bộ nhớ tạm, phần đã chọn và việc trả lại bộ nhớ tạm sau khi dán không hoạt động</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app in front is unknown, so every app gets the default board</source>
        <translation>không biết ứng dụng nào đang ở phía trước, nên mọi ứng dụng đều dùng bộ vanel mặc định</translation>
    </message>
</context>
<context>
    <name>WaylandDesktop</name>
    <message>
        <location filename="../Platform/Wayland/WaylandDesktop.cpp" line="+80"/>
        <source>This compositor</source>
        <comment>Shown to the customer</comment>
        <translation>Trình tổng hợp này</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be reached: typing, the clipboard and the app in front do not work.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the compositor&apos;s name, such as sway</extracomment>
        <translation>Không thể kết nối tới %1: việc gõ, bộ nhớ tạm và ứng dụng phía trước không hoạt động.</translation>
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
        <translation>Mở bông hoa</translation>
    </message>
</context>
<context>
    <name>WhatsNewView</name>
    <message>
        <location filename="../OrvalinUI/WhatsNewView/WhatsNewView.cpp" line="+119"/>
        <source>What&apos;s New</source>
        <translation>Có gì mới</translation>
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
        <translation>Không hiện lại</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>WhatsNewWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/WhatsNewWindowController.cpp" line="+114"/>
        <source>What&apos;s New</source>
        <comment>Title</comment>
        <extracomment>Title</extracomment>
        <translation>Có gì mới</translation>
    </message>
</context>
</TS>

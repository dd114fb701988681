<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AISignInWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/AISignInWindowController.cpp" line="+72"/>
        <source>Sign in to Claude</source>
        <comment>Window title</comment>
        <translation>Zaloguj się do Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <comment>Window title</comment>
        <translation>Zaloguj się do ChatGPT</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AITab</name>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AIServicePage.cpp" line="+43"/>
        <source>On your %1</source>
        <comment>AI page: this AI&apos;s usage shows on the app&apos;s own flower. The value is a flower name.</comment>
        <translation>Na kwiatku: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage</source>
        <translation>Użycie</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sign Out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign In</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Claude</source>
        <translation>Zaloguj się do Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <translation>Zaloguj się do ChatGPT</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Show in the panel</source>
        <comment>AI page: switch that puts this AI&apos;s usage flower in the desktop&apos;s panel</comment>
        <translation>Pokazuj w panelu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower</source>
        <translation>Kwiatek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 hours</source>
        <translation>5 godzin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whichever is higher</source>
        <translation>Wyższy z nich</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status dot</source>
        <translation>Kropka stanu</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your prompts in Claude Desktop</source>
        <translation>Twoje prompty w Claude Desktop</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="+296"/>
        <location line="+3"/>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-3"/>
        <location line="+3"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts in Codex</source>
        <translation>Twoje prompty w Codex</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Command</source>
        <translation>Kopiuj polecenie</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-202"/>
        <source>%1 shows usage for</source>
        <comment>AI tab: which AI the app&apos;s own flower drains for. The value is a flower name.</comment>
        <translation>%1 pokazuje użycie dla</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your AI</source>
        <translation>Twoje AI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your panel</source>
        <comment>AI tab: caption over the flowers as the desktop&apos;s panel shows them</comment>
        <translation>Twój panel</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Down, what&apos;s left</source>
        <translation>W dół, ile zostało</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up, what&apos;s used</source>
        <translation>W górę, ile zużyto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same on all my devices</source>
        <translation>Tak samo na wszystkich moich urządzeniach</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ask your AI to add Orvalin</source>
        <comment>AI tab row</comment>
        <translation>Poproś swoje AI o dodanie Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Request</source>
        <translation>Kopiuj prośbę</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabState.cpp" line="+48"/>
        <source>Usage</source>
        <comment>AI tab row part</comment>
        <translation>Użycie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <comment>AI tab row part</comment>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ask AI</source>
        <comment>AI tab row part</comment>
        <translation>Zapytaj AI</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AskAISection.cpp" line="+35"/>
        <source>Ask AI</source>
        <translation>Zapytaj AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An Ask AI vanel sends your selection to your AI and types the answer for you.</source>
        <translation>Vanel „Zapytaj AI” wysyła zaznaczenie do Twojego AI i wpisuje za Ciebie odpowiedź.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Paste your %1 key</source>
        <comment>Secure field placeholder</comment>
        <extracomment>Placeholder of the key field; %1 is the AI provider&apos;s name, such as Anthropic or OpenAI</extracomment>
        <translation>Wklej swój klucz %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Key</source>
        <translation>Zapisz klucz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use for Ask AI vanels</source>
        <translation>Używaj w vanelach „Zapytaj AI”</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabBlocks.cpp" line="+173"/>
        <source>Its entry starts %1, which no longer runs. Set it up again.</source>
        <comment>AI tab, under an AI app whose entry for Orvalin names a program that was moved or removed; %1 is that program&apos;s path</comment>
        <translation>Jego wpis uruchamia %1, który już nie działa. Skonfiguruj go ponownie.</translation>
    </message>
</context>
<context>
    <name>AccountCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinator.cpp" line="+74"/>
        <source>This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign in again next time. %1</source>
        <extracomment>Shown when the sign-in could not be saved on this computer; %1 says why</extracomment>
        <translation>Nie udało się zapisać tego logowania, więc obowiązuje tylko do zamknięcia Orvalin i następnym razem trzeba będzie zalogować się ponownie. %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The code did not send. Check the address, or try again in a minute.</source>
        <extracomment>Message when the sign in code email failed to send</extracomment>
        <translation>Nie udało się wysłać kodu. Sprawdź adres lub spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Something went wrong. Try again.</source>
        <extracomment>Shown when Sign in with Apple did not finish</extracomment>
        <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We could not reach %1. Try again in a minute.</source>
        <extracomment>Shown when a sign in could not start; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Nie udało się połączyć z %1. Spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish signing in, then come back here.</source>
        <extracomment>Shown while somebody signs in with Apple, Google or Microsoft on a phone</extracomment>
        <translation>Dokończ logowanie i wróć tutaj.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>That sign in timed out. Try again.</source>
        <extracomment>Shown when a browser sign in was not finished in five minutes</extracomment>
        <translation>Logowanie wygasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorPairing.cpp" line="+18"/>
        <source>That QR code did not work. Show a new one and scan it again.</source>
        <extracomment>Message when a scanned QR code could not be read</extracomment>
        <translation>Ten kod QR nie zadziałał. Pokaż nowy i zeskanuj go ponownie.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Unlocked. Your synced prompts are here.</source>
        <extracomment>Message after this device unlocks its synced prompts</extracomment>
        <translation>Odblokowano. Oto Twoje zsynchronizowane prompty.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>That is not a Orvalin QR code.</source>
        <extracomment>Message when a scanned QR code is not one of this app&apos;s own</extracomment>
        <translation>To nie jest kod QR Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in on this phone first, then scan the code again.</source>
        <extracomment>Message when a signed out phone scans a Orvalin QR code</extracomment>
        <translation>Najpierw zaloguj się na tym telefonie, a potem zeskanuj kod ponownie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sent. The other device signs in to your account in a moment.</source>
        <extracomment>Message after a phone signs another device in with a QR code</extracomment>
        <translation>Wysłano. Drugie urządzenie za chwilę zaloguje się na Twoje konto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scan this with a device that is already set up.</source>
        <extracomment>Message when a device with no recovery code scans a QR code meant to add a new device</extracomment>
        <translation>Zeskanuj to urządzeniem, które jest już skonfigurowane.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent. The other device unlocks in a moment.</source>
        <extracomment>Message after sending the recovery code to another device</extracomment>
        <translation>Wysłano. Drugie urządzenie za chwilę się odblokuje.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorSession.cpp" line="+67"/>
        <source>You were signed out. Sign in again to carry on.</source>
        <extracomment>Message when the server has signed this device out</extracomment>
        <translation>Wylogowano Cię. Zaloguj się ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorUnlock.cpp" line="+59"/>
        <source>A recovery code is 26 characters. Check it and try again.</source>
        <extracomment>Message when a typed recovery code is the wrong length</extracomment>
        <translation>Kod odzyskiwania ma 26 znaków. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The two passcodes are different. Type the same one twice.</source>
        <extracomment>Message when the two passcode fields do not match</extracomment>
        <translation>Oba kody dostępu się różnią. Wpisz dwa razy ten sam.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Passcode saved. Type it on your other devices to unlock your prompts.</source>
        <extracomment>Message after a passcode is saved</extracomment>
        <translation>Zapisano kod dostępu. Wpisz go na innych urządzeniach, aby odblokować swoje prompty.</translation>
    </message>
</context>
<context>
    <name>AccountService</name>
    <message>
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+17"/>
        <source>That code is not right.</source>
        <translation>Ten kod jest nieprawidłowy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. 1 more try.</source>
        <translation>Ten kod jest nieprawidłowy. Została 1 próba.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Ten kod jest nieprawidłowy. Została %n próba.</numerusform>
            <numerusform>Ten kod jest nieprawidłowy. Zostały %n próby.</numerusform>
            <numerusform>Ten kod jest nieprawidłowy. Zostało %n prób.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many tries with this address. Try again in 1 minute.</source>
        <translation>Zbyt wiele prób z tym adresem. Spróbuj ponownie za minutę.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>Zbyt wiele prób z tym adresem. Spróbuj ponownie za %n minutę.</numerusform>
            <numerusform>Zbyt wiele prób z tym adresem. Spróbuj ponownie za %n minuty.</numerusform>
            <numerusform>Zbyt wiele prób z tym adresem. Spróbuj ponownie za %n minut.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That passcode is not right. 1 more try before it is erased.</source>
        <translation>Ten kod dostępu jest nieprawidłowy. Została 1 próba, zanim zostanie usunięty.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>Ten kod dostępu jest nieprawidłowy. Została %n próba, zanim zostanie usunięty.</numerusform>
            <numerusform>Ten kod dostępu jest nieprawidłowy. Zostały %n próby, zanim zostanie usunięty.</numerusform>
            <numerusform>Ten kod dostępu jest nieprawidłowy. Zostało %n prób, zanim zostanie usunięty.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We could not reach %1.</source>
        <extracomment>%1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An email address needs an @ and a dot, like %1.</source>
        <extracomment>%1 is an example address, name@example.com</extracomment>
        <translation>Adres e-mail musi zawierać @ i kropkę, np. %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That code no longer works. Tap Resend code for a new one.</source>
        <translation>Ten kod już nie działa. Stuknij „Wyślij kod ponownie”, aby dostać nowy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <translation>Wylogowano Cię. Zaloguj się ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <translation>Coś poszło nie tak po naszej stronie. Spróbuj ponownie za minutę.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>A passcode is 4 to 6 digits.</source>
        <translation>Kod dostępu ma od 4 do 6 cyfr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>Zbyt wiele błędnych kodów dostępu, więc kod został usunięty. Użyj kodu odzyskiwania lub zeskanuj kod QR z urządzenia, które jest skonfigurowane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This account has no passcode. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>To konto nie ma kodu dostępu. Użyj kodu odzyskiwania lub zeskanuj kod QR z urządzenia, które jest skonfigurowane.</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <location filename="../OrvalinUI/Account/AccountView.cpp" line="+224"/>
        <source>or with your email</source>
        <translation>lub przez e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send me a code</source>
        <translation>Wyślij mi kod</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signing in is a six digit code we email you.</source>
        <translation>Logujesz się sześciocyfrowym kodem, który wysyłamy e-mailem.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your code</source>
        <translation>Twój kod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type this code on the sign in page in your browser.</source>
        <translation>Wpisz ten kod na stronie logowania w przeglądarce.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On a phone that is already signed in, open Orvalin, go to Your account, and tap Scan a QR Code. This device signs in on its own.</source>
        <translation>Na telefonie, który jest już zalogowany, otwórz Orvalin, przejdź do sekcji Twoje konto i stuknij „Zeskanuj kod QR”. To urządzenie zaloguje się samo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign in with a QR Code</source>
        <translation>Zaloguj się kodem QR</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We sent a code to %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Wysłaliśmy kod na adres %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="+161"/>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resend code</source>
        <translation>Wyślij kod ponownie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use a different address</source>
        <translation>Użyj innego adresu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>How should your other devices unlock your prompts?</source>
        <translation>Jak Twoje inne urządzenia mają odblokowywać prompty?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A passcode</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 to 6 digits, like your phone. Type it once on each new device. We keep your key locked behind it, and 10 wrong tries erase it.</source>
        <translation>Od 4 do 6 cyfr, jak w telefonie. Wpisz go raz na każdym nowym urządzeniu. Twój klucz jest nim chroniony, a 10 błędnych prób go usuwa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use QR Codes</source>
        <translation>Używaj kodów QR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QR codes</source>
        <translation>Kody QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your key stays on your devices. To add one, scan a QR code from a device that is already set up.</source>
        <translation>Twój klucz zostaje na Twoich urządzeniach. Aby dodać nowe, zeskanuj kod QR z urządzenia, które jest już skonfigurowane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show my recovery code</source>
        <translation>Pokaż mój kod odzyskiwania</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-8"/>
        <source>Passcode</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once more</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Passcode</source>
        <translation>Zapisz kod dostępu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. This device unlocks on its own.</source>
        <translation>Na telefonie, który jest już skonfigurowany, otwórz Orvalin, przejdź do sekcji Twoje konto i stuknij „Zeskanuj kod QR”. To urządzenie odblokuje się samo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 minutes.</source>
        <translation>Na nowym urządzeniu otwórz Orvalin, zaloguj się i stuknij „Zeskanuj kod QR”. Ten kod działa przez 10 minut.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show a QR Code</source>
        <translation>Pokaż kod QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a Device with a QR Code</source>
        <translation>Dodaj urządzenie kodem QR</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="+71"/>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="-42"/>
        <source>Write this down before you close this.</source>
        <translation>Zapisz to, zanim zamkniesz to okno.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your prompts are encrypted with this code before they leave this device. Only this code can unlock them, so if you lose it, your synced prompts are gone for good.</source>
        <translation>Twoje prompty są szyfrowane tym kodem, zanim opuszczą to urządzenie. Tylko ten kod może je odblokować, więc jeśli go zgubisz, Twoje zsynchronizowane prompty przepadną na zawsze.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep it in a password manager.</source>
        <translation>Przechowuj go w menedżerze haseł.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have written it down</source>
        <translation>Mam to zapisane</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-123"/>
        <source>Signed in as %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Zalogowano jako %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete my account</source>
        <translation>Usuń moje konto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign out keeps your prompts on this device. Delete my account deletes your account and the synced copy of your prompts.</source>
        <translation>Wylogowanie zachowuje Twoje prompty na tym urządzeniu. „Usuń moje konto” usuwa konto i zsynchronizowaną kopię Twoich promptów.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Syncing %1%</source>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Synchronizacja %1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not synced yet.</source>
        <comment>Status line</comment>
        <translation>Jeszcze nie zsynchronizowano.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sync now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your other devices unlock with your passcode.</source>
        <translation>Twoje inne urządzenia odblokowują się kodem dostępu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a passcode so your other devices can unlock.</source>
        <translation>Ustaw kod dostępu, aby Twoje inne urządzenia mogły się odblokować.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change Passcode</source>
        <translation>Zmień kod dostępu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set a Passcode</source>
        <translation>Ustaw kod dostępu</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter your passcode to see your synced prompts here.</source>
        <translation>Wpisz kod dostępu, aby zobaczyć tutaj swoje zsynchronizowane prompty.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Use your recovery code instead</source>
        <translation>Użyj kodu odzyskiwania</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter your recovery code to see your synced prompts here.</source>
        <translation>Wpisz kod odzyskiwania, aby zobaczyć tutaj swoje zsynchronizowane prompty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recovery code</source>
        <translation>Kod odzyskiwania</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your recovery code was shown when you first signed in.</source>
        <translation>Kod odzyskiwania został pokazany przy pierwszym logowaniu.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppAppearance.cpp" line="+9"/>
        <source>Match System</source>
        <comment>Appearance setting</comment>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <comment>Appearance setting</comment>
        <translation>Jasny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <comment>Appearance setting</comment>
        <translation>Ciemny</translation>
    </message>
</context>
<context>
    <name>AppBusCall</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="+19"/>
        <source>Orvalin is not running, or did not answer (%1).</source>
        <comment>Command line; %1 is the system&apos;s own error message</comment>
        <translation>Orvalin nie działa lub nie odpowiedział (%1).</translation>
    </message>
</context>
<context>
    <name>AppCommand</name>
    <message>
        <location line="+12"/>
        <source>orvalin: cannot start the app&apos;s program %1: %2</source>
        <comment>Printed by the orvalin command when the program it starts is missing or refused; %1 is its path, %2 the system&apos;s reason</comment>
        <translation>orvalin: nie można uruchomić programu aplikacji %1: %2</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/AppDelegateFlower.cpp" line="+131"/>
        <source>Your vanels could not be read from %1.</source>
        <extracomment>Shown on the flower; %1 is one or more file names, such as vanels.json</extracomment>
        <translation>Nie udało się odczytać vaneli z %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Orvalin&apos;s shortcut does not work</source>
        <comment>Notification title</comment>
        <translation>Skrót Orvalin nie działa</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Startup/AppDelegate.cpp" line="+118"/>
        <source>Your sign-in was not saved</source>
        <extracomment>Title of the notice shown when the sign-in could not be kept</extracomment>
        <translation>Twoje logowanie nie zostało zapisane</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your change was not saved</source>
        <extracomment>Title of the notice shown when a change made from the flower or the tray menu could not be written</extracomment>
        <translation>Twoja zmiana nie została zapisana</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Your desktop asks whether Orvalin may type</source>
        <comment>Notification title</comment>
        <translation>Środowisko pulpitu pyta, czy Orvalin może pisać</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types the prompts you choose into your apps.</source>
        <comment>Notification text, while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Pyta przy każdym uruchomieniu Orvalin: nie potrafi zapamiętać Twojej odpowiedzi. Zezwól, a Orvalin będzie wpisywać wybrane prompty w Twoich aplikacjach.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The language was not changed</source>
        <comment>Notice title</comment>
        <translation>Nie zmieniono języka</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Until it is mended or replaced, what it holds is not shown.</source>
        <translation>Dopóki nie zostanie naprawiony lub zastąpiony, jego zawartość nie jest wyświetlana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new “%1” has been written in its place.</source>
        <translation>W jego miejscu zapisano nowy plik „%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A store file could not be read</source>
        <translation>Nie udało się odczytać pliku danych</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin could not read “%1” in %2 and kept a copy of it as “%3”. Nothing in the copy was changed.</source>
        <extracomment>%1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside</extracomment>
        <translation>Orvalin nie mógł odczytać pliku „%1” w %2 i zachował jego kopię jako „%3”. W kopii niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>AppIconChoice</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppIconChoice.cpp" line="+10"/>
        <source>Your flower</source>
        <comment>Dock icon choice</comment>
        <translation>Twój kwiatek</translation>
    </message>
</context>
<context>
    <name>AppsTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppNameField.cpp" line="+13"/>
        <source>Name</source>
        <extracomment>Placeholder of the name field of an app on the Apps page</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppsTab.cpp" line="+51"/>
        <source>Add to my vanels</source>
        <translation>Dodaj do moich vaneli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only these vanels</source>
        <translation>Tylko te vanele</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In every app</source>
        <translation>W każdej aplikacji</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add App</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your apps</source>
        <extracomment>Section title of the Apps page, shown upper-case</extracomment>
        <translation>Twoje aplikacje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanels for one app. When that app is in front, its vanels are on your flower.</source>
        <translation>Vanele dla jednej aplikacji. Gdy ta aplikacja jest na pierwszym planie, jej vanele są na Twoim kwiatku.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No apps yet.</source>
        <translation>Brak aplikacji.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These vanels are on your flower in every app.</source>
        <translation>Te vanele są na Twoim kwiatku w każdej aplikacji.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1, your flower shows only these vanels.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>W %1 Twój kwiatek pokazuje tylko te vanele.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In %1, these vanels join your usual ones.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>W %1 te vanele dołączają do zwykłych.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose App…</source>
        <translation>Wybierz aplikację…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For %1</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>Dla %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change App…</source>
        <translation>Zmień aplikację…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VANELS FOR THIS APP</source>
        <extracomment>Heading above the vanels of one app on the Apps page</extracomment>
        <translation>VANELE DLA TEJ APLIKACJI</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None yet.</source>
        <translation>Jeszcze brak.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add Vanel</source>
        <translation>Dodaj vanel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Edit %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Edytuj %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Where these vanels show</source>
        <translation>Gdzie pokazują się te vanele</translation>
    </message>
</context>
<context>
    <name>ArrangeSheet</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/ArrangeSheet.cpp" line="+159"/>
        <source>Arrange your vanels</source>
        <comment>Sheet title</comment>
        <translation>Uporządkuj vanele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag a vanel up or down. The first is at the top of your flower and the rest go around clockwise.</source>
        <comment>Sheet note</comment>
        <translation>Przeciągnij vanel w górę lub w dół. Pierwszy jest na górze kwiatka, a reszta idzie dookoła zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>BiometricLock</name>
    <message>
        <location filename="../OrvalinServices/Lock/BiometricLock.cpp" line="+9"/>
        <source>This device has no biometrics or passcode set up.</source>
        <comment>Shown to the customer</comment>
        <translation>To urządzenie nie ma skonfigurowanej biometrii ani kodu dostępu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not verify it was you.</source>
        <comment>Shown to the customer</comment>
        <translation>Nie udało się potwierdzić, że to Ty.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>Twoje hasło</translation>
    </message>
</context>
<context>
    <name>BuiltInAI</name>
    <message>
        <location filename="../OrvalinServices/AI/BuiltInAI.cpp" line="+51"/>
        <source>Improve needs an AI built into this computer. Copy the request instead.</source>
        <comment>Error message</comment>
        <translation>Ulepszanie wymaga AI wbudowanej w ten komputer. Zamiast tego skopiuj prośbę.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The built-in AI did not answer. Try again shortly.</source>
        <comment>Error message</comment>
        <translation>Wbudowana AI nie odpowiedziała. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The built-in AI sent back nothing to put in.</source>
        <comment>Error message</comment>
        <translation>Wbudowana AI nie zwróciła niczego do wstawienia.</translation>
    </message>
</context>
<context>
    <name>ButtonSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/ButtonSection.cpp" line="+73"/>
        <source>The button stays put. Clicking it still opens your vanels.</source>
        <translation>Przycisk zostaje na miejscu. Kliknięcie go nadal otwiera Twoje vanele.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the button anywhere on screen. It remembers where you left it.</source>
        <translation>Przeciągnij przycisk w dowolne miejsce ekranu. Zapamięta, gdzie go zostawisz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Lock the button in place</source>
        <translation>Zablokuj przycisk w miejscu</translation>
    </message>
</context>
<context>
    <name>ClaudeDesktopConfigFile</name>
    <message>
        <location filename="../OrvalinCore/MCP/ClaudeDesktopConfigFile.cpp" line="+26"/>
        <source>The settings file is too large.</source>
        <translation>Plik ustawień jest za duży.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The settings folder cannot be made.</source>
        <translation>Nie można utworzyć folderu ustawień.</translation>
    </message>
</context>
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="+66"/>
        <source>Your vanels show the newest %1. All %2 are listed here.</source>
        <extracomment>Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)</extracomment>
        <translation>Twoje vanele pokazują najnowsze (%1). Tutaj są wszystkie (%2).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your desktop shows Orvalin the clipboard only while one of its windows is active: what you copy in other apps does not reach the history.</source>
        <extracomment>Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front</extracomment>
        <translation>Twoje środowisko pokazuje schowek programowi Orvalin tylko wtedy, gdy jedno z jego okien jest aktywne: to, co kopiujesz w innych aplikacjach, nie trafia do historii.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing copied yet. Copy something and it shows up here.</source>
        <translation>Nic jeszcze nie skopiowano. Skopiuj coś, a pojawi się tutaj.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clipboard history</source>
        <translation>Historia schowka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you copy, ready to pick from your vanels or copy again from here. Kept in memory only and forgotten when you quit.</source>
        <translation>To, co kopiujesz, gotowe do wybrania z vaneli lub ponownego skopiowania stąd. Przechowywane tylko w pamięci i zapominane po zamknięciu.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keep what I copy</source>
        <translation>Zachowuj to, co kopiuję</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Keep the last</source>
        <translation>Zachowuj ostatnich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copies</source>
        <translation>kopii</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Remove from the history</source>
        <translation>Usuń z historii</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove %1</source>
        <extracomment>Button&apos;s spoken name; %1 is the start of a copied text</extracomment>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Also copy what a vanel inserts</source>
        <translation>Kopiuj też to, co wstawia vanel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Leaves it one paste away if it lands in the wrong window. It replaces whatever you had copied.</source>
        <extracomment>Shown in the interface</extracomment>
        <translation>Dzięki temu wystarczy wkleić, jeśli trafi do złego okna. Zastępuje to, co było skopiowane.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When a vanel inserts</source>
        <translation>Gdy vanel wstawia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>ConflictWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/ConflictWindowController.cpp" line="+40"/>
        <source>Sync</source>
        <extracomment>Title of the window that asks sync&apos;s questions</extracomment>
        <translation>Synchronizacja</translation>
    </message>
</context>
<context>
    <name>CrashReportMode</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportMode.cpp" line="+17"/>
        <source>Send a Report?</source>
        <comment>Window title</comment>
        <translation>Wysłać raport?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Window title</comment>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Window title</comment>
        <translation>Propozycja funkcji</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a report?</source>
        <comment>Heading</comment>
        <translation>Wysłać raport?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Heading</comment>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Heading</comment>
        <translation>Propozycja funkcji</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin closed unexpectedly last time. Send a report and we can fix the problem.</source>
        <comment>Subtitle</comment>
        <translation>Orvalin został ostatnio nieoczekiwanie zamknięty. Wyślij raport, a naprawimy problem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell us what happened. Your report comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Opisz, co się stało. Twój raport trafi prosto do nas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell us what you would like to see. Your idea comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>Opisz, co chcesz zobaczyć. Twój pomysł trafi prosto do nas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What were you doing? (optional)</source>
        <comment>Text box label</comment>
        <translation>Co się wtedy działo? (opcjonalnie)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What happened?</source>
        <comment>Text box label</comment>
        <translation>Co się stało?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What should Orvalin do?</source>
        <comment>Text box label</comment>
        <translation>Co powinien robić Orvalin?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thanks. Your report is on its way.</source>
        <comment>Sent message</comment>
        <translation>Dziękujemy. Twój raport jest w drodze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks. It&apos;s on its way.</source>
        <comment>Sent message</comment>
        <translation>Dziękujemy. Twój pomysł jest już w drodze.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t Send</source>
        <comment>Button</comment>
        <translation>Nie wysyłaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CrashReportService</name>
    <message>
        <location filename="../OrvalinServices/Reports/CrashReportService.cpp" line="+13"/>
        <source>That did not send. Check your connection and try again.</source>
        <comment>Crash report window, after sending failed</comment>
        <translation>Nie udało się wysłać. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CrashReportView</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportView.cpp" line="+132"/>
        <source>Email, if you&apos;d like a reply</source>
        <comment>Placeholder of the reply address</comment>
        <translation>E-mail, jeśli chcesz odpowiedzi</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>See what is sent</source>
        <comment>Disclosure title</comment>
        <translation>Zobacz, co zostanie wysłane</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Add a screenshot</source>
        <comment>Button</comment>
        <translation>Dodaj zrzut ekranu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Screenshot added</source>
        <comment>Label beside the picked screenshot</comment>
        <translation>Dodano zrzut ekranu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <comment>Button</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Send</source>
        <comment>Button</comment>
        <translation>Wyślij</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending…</source>
        <comment>Shown while the report is sent</comment>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>CrashReportWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/CrashReportWindowController.cpp" line="+25"/>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <comment>File dialog filter</comment>
        <translation>Obrazy (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>That image could not be used</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Nie można użyć tego obrazu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try a smaller picture, or a PNG or JPEG screenshot.</source>
        <comment>Alert body</comment>
        <translation>Spróbuj mniejszego obrazu albo zrzutu ekranu w PNG lub JPEG.</translation>
    </message>
</context>
<context>
    <name>DesignPreview</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignPreview.cpp" line="+28"/>
        <source>A preview of your vanels</source>
        <extracomment>Accessibility label of the ring preview on the Design page</extracomment>
        <translation>Podgląd Twoich vaneli</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignTab.cpp" line="+32"/>
        <source>Your flower</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Twój kwiatek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vanels</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Vanele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>Przycisk</translation>
    </message>
</context>
<context>
    <name>DesktopPresence</name>
    <message>
        <location filename="../OrvalinGlance/Desktop/DesktopPresence.cpp" line="+70"/>
        <source>%1: no desktop was found: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) answered.</source>
        <extracomment>Printed in a terminal when the program is started where no desktop runs; %1 is the program&apos;s name. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>%1: nie znaleziono środowiska graficznego: nie odpowiedział ani serwer X (DISPLAY), ani kompozytor Wayland (WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../OrvalinServices/Documents/DocumentReadError.cpp" line="+21"/>
        <source>“%1” was linked on another computer. Link it again on this computer to use it here.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Plik „%1” został połączony na innym komputerze. Połącz go ponownie na tym komputerze, aby go tu używać.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a regular file, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>„%1” nie jest zwykłym plikiem, więc Orvalin go nie odczytuje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is larger than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>Plik „%1” jest większy niż %2 MB, więc Orvalin go nie odczytuje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” holds more than %2 MB of text, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>Plik „%1” zawiera ponad %2 MB tekstu, więc Orvalin go nie odczytuje.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” unpacks to more than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name, %2 a number of megabytes</extracomment>
        <translation>Plik „%1” po rozpakowaniu ma ponad %2 MB, więc Orvalin go nie odczytuje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is mostly formatting around very little text, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>Plik „%1” to niemal samo formatowanie wokół bardzo małej ilości tekstu, więc Orvalin go nie odczytuje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is not a kind of document Orvalin reads. Use Markdown, plain text, Word, OpenDocument or rich text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Plik „%1” nie jest dokumentem, który Orvalin odczytuje. Użyj formatu Markdown, zwykłego tekstu, Word, OpenDocument lub RTF.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is in the older Word format, which Orvalin cannot read. Save it as .docx and link it again.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Plik „%1” jest w starszym formacie Word, którego Orvalin nie potrafi odczytać. Zapisz go jako .docx i połącz ponownie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” could not be read.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Nie udało się odczytać pliku „%1”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” holds no text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>Plik „%1” nie zawiera tekstu.</translation>
    </message>
</context>
<context>
    <name>ExecutionCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Execution/ExecutionCoordinator.cpp" line="+36"/>
        <source>%1 has an invalid template. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 ma nieprawidłowy szablon. Edytuj go, aby to poprawić.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Your selection was left out: the app holding your clipboard did not answer.</source>
        <comment>Shown after a vanel ran without the selected text, which could not be copied without losing what the clipboard held</comment>
        <translation>Pominięto zaznaczenie: aplikacja, która trzyma schowek, nie odpowiedziała.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 uses an action type this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 używa typu akcji, którego ta wersja jeszcze nie obsługuje.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Copied.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Choose an AI service and add your key in Settings, AI, to use %1.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>Wybierz usługę AI i dodaj swój klucz w Ustawieniach › AI, aby używać %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The answer is on your clipboard: it could not be typed in.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Odpowiedź jest w schowku: nie udało się jej wpisać.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 needs the name of a Shortcut. Edit it to add one.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 potrzebuje nazwy skrótu. Edytuj go, aby ją dodać.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 runs a Shortcut, and Shortcuts are not available on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 uruchamia skrót, a Skróty nie są dostępne na tym komputerze.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 opens an app that is not on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 otwiera aplikację, której nie ma na tym komputerze.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open that app.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 nie może otworzyć tej aplikacji.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has a link that does not look right. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 ma link, który wygląda nieprawidłowo. Edytuj go, aby to poprawić.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open its link.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 nie może otworzyć swojego linku.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 uses an action this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 używa akcji, której ta wersja jeszcze nie obsługuje.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/FeedbackQuestion.cpp" line="+29"/>
        <source>Enjoying Orvalin?</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Podoba Ci się Orvalin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you share Orvalin with a friend? Tell us anything that needs fixing and we will fix it right away.</source>
        <comment>Alert body</comment>
        <translation>Polecisz Orvalin znajomym? Napisz nam, co wymaga poprawy, a od razu to naprawimy.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share with a friend</source>
        <comment>Alert button</comment>
        <translation>Poleć znajomemu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let us know</source>
        <comment>Alert button</comment>
        <translation>Napisz do nas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now</source>
        <comment>Alert button</comment>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>FlowerKind</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerKind.cpp" line="+74"/>
        <source>Daisy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Stokrotka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <comment>Flower shape (the bloom, not the color pink), in the flower and color picker</comment>
        <translation>Róża</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunflower</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Słonecznik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lily</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Lilia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tulip</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Tulipan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherry blossom</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Kwiat wiśni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hibiscus</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Hibiskus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plumeria</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Plumeria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget-me-not</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Niezapominajka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pansy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>Bratek</translation>
    </message>
</context>
<context>
    <name>FlowerLookSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/FlowerLookSection.cpp" line="+176"/>
        <source>VANEL TYPE</source>
        <extracomment>Caption above the flower kinds on the Design page</extracomment>
        <translation>TYP VANELA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR</source>
        <extracomment>Caption above the flower colours on the Design page</extracomment>
        <translation>KOLOR</translation>
    </message>
</context>
<context>
    <name>FlowerTint</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerTint.cpp" line="+76"/>
        <source>Graphite</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Grafitowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Żółty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Czerwony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Zielony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pink</source>
        <comment>Flower color (the color, not the Rose shape), in the flower and color picker</comment>
        <translation>Różowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orange</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>Pomarańczowy</translation>
    </message>
</context>
<context>
    <name>GeneralChoices</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralChoices.cpp" line="+101"/>
        <source>Appearance</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App icon</source>
        <translation>Ikona aplikacji</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send prompts right away</source>
        <translation>Wysyłaj prompty od razu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses Return after your prompt goes in, so a chat box sends it without you pressing Return. A single vanel can also do this, in its editor.</source>
        <comment>Shown in the interface</comment>
        <translation>Naciska Enter po wstawieniu promptu, więc czat wysyła go bez naciskania Enter przez Ciebie. Pojedynczy vanel też może tak robić, w swoim edytorze.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Launch at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the flower in full-screen apps</source>
        <translation>Ukrywaj kwiatek w aplikacjach pełnoekranowych</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your shortcut still opens your vanels.</source>
        <translation>Skrót klawiszowy nadal otwiera Twoje vanele.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole prompt before inserting</source>
        <translation>Pokazuj cały prompt przed wstawieniem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click a vanel to read it first, then Insert or Copy.</source>
        <translation>Kliknij vanel, aby najpierw go przeczytać, a potem wybierz Wstaw lub Kopiuj.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the flower open after inserting</source>
        <translation>Nie zamykaj kwiatka po wstawieniu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>When nothing is selected</source>
        <translation>Gdy nic nie jest zaznaczone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert the instruction on its own</source>
        <translation>Wstaw samo polecenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use whatever is on the clipboard</source>
        <translation>Użyj zawartości schowka</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open your vanels from the keyboard</source>
        <translation>Otwieraj vanele z klawiatury</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>If another app opens instead of your vanels, pick different keys.</source>
        <translation>Jeśli zamiast vaneli otwiera się inna aplikacja, wybierz inne klawisze.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where to find Orvalin</source>
        <translation>Gdzie znaleźć Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the panel</source>
        <translation>W panelu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a button on screen</source>
        <translation>Jako przycisk na ekranie</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralTab.cpp" line="+52"/>
        <source>No folder chosen yet.</source>
        <translation>Nie wybrano jeszcze folderu.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your devices</source>
        <translation>Twoje urządzenia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep with or without this app.</source>
        <translation>Jeden plik z Twoimi vanelami, aplikacjami i ustawieniami. Czytelny JSON, który możesz zachować z tą aplikacją lub bez niej.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Carry my prompts through your sync folder</source>
        <translation>Przenoś moje prompty przez folder synchronizacji</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer and your others, through your own sync folder.</source>
        <comment>Shown in the interface</comment>
        <translation>Ten komputer i pozostałe, przez Twój własny folder synchronizacji.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose Folder…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Back Up...</source>
        <translation>Utwórz kopię zapasową...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Backup...</source>
        <translation>Otwórz kopię zapasową...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or just your prompts, as Markdown: a heading for each one and its words underneath, the way most AI tools write them.</source>
        <comment>Shown in the interface</comment>
        <translation>Albo same prompty, w formacie Markdown: nagłówek dla każdego i jego treść pod spodem, tak jak zapisuje je większość narzędzi AI.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export as Markdown...</source>
        <translation>Eksportuj jako Markdown...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Prompts...</source>
        <translation>Importuj prompty...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Ta część Orvalin nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account</source>
        <translation>Twoje konto</translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+21"/>
        <source>Your settings were changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Twoje ustawienia zmieniono w dwóch miejscach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your settings</source>
        <extracomment>Sync questions, what is next: &quot;Next: your settings.&quot;</extracomment>
        <translation>Twoje ustawienia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading; a vanel set is a board of vanels</extracomment>
        <translation>Zestaw vaneli zmieniono w dwóch miejscach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a vanel set</source>
        <extracomment>Sync questions, what is next: &quot;Next: a vanel set.&quot;</extracomment>
        <translation>zestaw vaneli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Jeden zestaw vaneli zmieniono w dwóch miejscach</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n zestaw vaneli zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n zestawy vaneli zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n zestawów vaneli zmieniono w dwóch miejscach</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Pakiet zmieniono w dwóch miejscach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a pack</source>
        <extracomment>Sync questions, what is next: &quot;Next: a pack.&quot;</extracomment>
        <translation>pakiet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Jeden pakiet zmieniono w dwóch miejscach</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n pakiet zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n pakiety zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n pakietów zmieniono w dwóch miejscach</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>Prompt zmieniono w dwóch miejscach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a prompt</source>
        <extracomment>Sync questions, what is next: &quot;Next: a prompt.&quot;</extracomment>
        <translation>prompt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Jeden prompt zmieniono w dwóch miejscach</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n prompt zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n prompty zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n promptów zmieniono w dwóch miejscach</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One thing was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>Jedną rzecz zmieniono w dwóch miejscach</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n rzecz zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n rzeczy zmieniono w dwóch miejscach</numerusform>
            <numerusform>%n rzeczy zmieniono w dwóch miejscach</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Next: %@.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;</extracomment>
        <translation>Dalej: %@.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>Dalej: %@, a potem jeszcze %n.</numerusform>
            <numerusform>Dalej: %@, a potem jeszcze %n.</numerusform>
            <numerusform>Dalej: %@, a potem jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictView.cpp" line="+99"/>
        <source>%lld of %lld</source>
        <comment>Sync questions, which question this is</comment>
        <extracomment>The first %lld is the question shown, the second how many there are</extracomment>
        <translation>%lld z %lld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Some vanels are on your flower twice</source>
        <comment>Twin vanels heading</comment>
        <translation>Niektóre vanele są na kwiatku dwa razy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick the one to keep. The other is discarded on every device, so take a moment over it.</source>
        <comment>Sync conflict screen, instruction</comment>
        <translation>Wybierz, który zachować. Drugi zostanie odrzucony na każdym urządzeniu, więc zastanów się chwilę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync brought in a second copy of these. Remove Extra Copies keeps one of each.</source>
        <comment>Twin vanels explanation</comment>
        <translation>Synchronizacja dodała drugą kopię tych vaneli. „Usuń nadmiarowe kopie” zostawia po jednym.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep Both</source>
        <comment>Twin vanels: leave them as they are</comment>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Extra Copies</source>
        <comment>Twin vanels: remove the doubles</comment>
        <translation>Usuń nadmiarowe kopie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decide later</source>
        <translation>Zdecyduj później</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <comment>Sync questions: on to the next question</comment>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep what I chose</source>
        <translation>Zachowaj mój wybór</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/SyncStepsView.cpp" line="+42"/>
        <source>Sync across all your devices</source>
        <comment>Sync steps title</comment>
        <translation>Synchronizuj na wszystkich urządzeniach</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install Orvalin on your other device and sign in with the same account.</source>
        <comment>Sync steps</comment>
        <translation>Zainstaluj Orvalin na drugim urządzeniu i zaloguj się na to samo konto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the new device, scan the QR code from Add a Device with a QR Code on a device you already use, or type your recovery code.</source>
        <comment>Sync steps</comment>
        <translation>Na nowym urządzeniu zeskanuj kod QR z opcji „Dodaj urządzenie kodem QR” na urządzeniu, którego już używasz, albo wpisz kod odzyskiwania.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your prompts then sync on their own, encrypted on each device before they leave it.</source>
        <comment>Sync steps</comment>
        <translation>Potem prompty synchronizują się same, szyfrowane na każdym urządzeniu, zanim je opuszczą.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the full guide on %@</source>
        <comment>Sync steps link</comment>
        <extracomment>%@ is a web site&apos;s host name</extracomment>
        <translation>Przeczytaj pełny przewodnik na %@</translation>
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
            <numerusform>%n kopia</numerusform>
            <numerusform>%n kopie</numerusform>
            <numerusform>%n kopii</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/CopyFlash.cpp" line="+30"/>
        <source>Copied %@.</source>
        <comment>Widget, after a vanel was copied; %@ is its name</comment>
        <translation>Skopiowano %@.</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/VanelListView.cpp" line="+45"/>
        <source>Open Orvalin once to set this up.</source>
        <translation>Otwórz raz Orvalin, aby to skonfigurować.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Orvalin once and your prompts appear here.</source>
        <translation>Otwórz raz Orvalin, a Twoje prompty pojawią się tutaj.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/PeekCard.cpp" line="+56"/>
        <source>Insert</source>
        <comment>Peek card button</comment>
        <translation>Wstaw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <comment>Peek card button</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>the text you selected</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>zaznaczony tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you copied</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>to, co skopiowano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app you are in</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>aplikacja, w której jesteś</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/RadialMenuView.cpp" line="+552"/>
        <source>Goes back to your actions</source>
        <comment>Flower button hint</comment>
        <translation>Wraca do Twoich akcji</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes your actions</source>
        <comment>Flower button hint</comment>
        <translation>Zamyka Twoje akcje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your actions</source>
        <comment>Flower button hint</comment>
        <translation>Otwiera Twoje akcje</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Edit %@...</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Edytuj %@…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate</source>
        <comment>Context menu item on a vanel</comment>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide %@</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>Ukryj %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens %@</source>
        <comment>Accessibility hint of a group on the flower</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Otwiera %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inserts the %@ instruction</source>
        <comment>Accessibility hint of a vanel</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Wstawia polecenie %@</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/VanelPreviewView.cpp" line="+27"/>
        <source>What is inside %@</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>Co zawiera %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What %@ types over your selection</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Co %@ wpisuje w miejsce zaznaczenia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ copies</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Co kopiuje %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Link, który otwiera %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Aplikacja, którą otwiera %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Shortcut %@ runs</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Skrót, który uruchamia %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ types</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>Co wpisuje %@</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing yet. Edit a prompt and choose %@ under Group.</source>
        <comment>Preview of an empty group; %@ is the group&apos;s name, Group the editor&apos;s group picker</comment>
        <translation>Jeszcze nic. Edytuj prompt i wybierz %@ w polu Grupa.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>From %@</source>
        <comment>Vanel preview document</comment>
        <extracomment>%@ is the linked document&apos;s file name</extracomment>
        <translation>Z %@</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Flower/InnerRings.cpp" line="+28"/>
        <source>Nothing is in %@ yet. Add prompts to it in Settings.</source>
        <comment>Error message</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>W %@ jeszcze nic nie ma. Dodaj do niej prompty w Ustawieniach.</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/CopyVanelIntent.cpp" line="+25"/>
        <source>Copy prompt</source>
        <comment>Title of the desktop widget&apos;s copy action</comment>
        <translation>Kopiuj prompt</translation>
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
        <translation>Kopiuj %@</translation>
    </message>
</context>
<context>
    <name>HelpList</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/HelpList.cpp" line="+30"/>
        <source>Sync Across All Devices and Platforms…</source>
        <translation>Synchronizuj na wszystkich urządzeniach i platformach…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rate Orvalin</source>
        <translation>Oceń Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit Website</source>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <translation>Przewodnik powitalny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request…</source>
        <translation>Zaproponuj funkcję…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <translation>Zgłoś błąd…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Share Orvalin…</source>
        <translation>Poleć Orvalin…</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match device</source>
        <translation>Jak w urządzeniu</translation>
    </message>
</context>
<context>
    <name>HotkeyCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/HotkeyCoordinator.cpp" line="+49"/>
        <source>No key opens the flower yet: in the desktop&apos;s keyboard shortcut settings, give Orvalin&apos;s &quot;Open the flower&quot; a key.</source>
        <comment>Shown to the customer</comment>
        <translation>Żaden klawisz nie otwiera jeszcze kwiatka: w ustawieniach skrótów klawiszowych środowiska przypisz klawisz do „Otwórz kwiatek” w Orvalin.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 is taken by another program. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Skrót %1 jest zajęty przez inny program. Wybierz inny skrót w ustawieniach.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not on this keyboard. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Klawisza %1 nie ma na tej klawiaturze. Wybierz inny skrót w ustawieniach.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command &quot;orvalin --summon&quot;.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; keep &quot;orvalin --summon&quot; as it is</extracomment>
        <translation>To środowisko samo obsługuje skróty: w jego ustawieniach klawiatury przypisz %1 do polecenia „orvalin --summon”.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This desktop binds shortcuts itself: add this line to its settings to open the flower with %1:
%2</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop&apos;s configuration file, kept as it is</extracomment>
        <translation>To środowisko samo obsługuje skróty: dodaj ten wiersz do jego ustawień, aby otwierać kwiatek skrótem %1:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcuts need an X11 session; %1 cannot open the flower here.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Skróty wymagają sesji X11; %1 nie może tu otworzyć kwiatka.</translation>
    </message>
</context>
<context>
    <name>HowHeard</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/HowHeard.cpp" line="+20"/>
        <source>The store</source>
        <comment>How did you hear: answer</comment>
        <translation>Sklep z aplikacjami</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Google or another search engine</source>
        <comment>How did you hear: answer</comment>
        <translation>Google lub inna wyszukiwarka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A friend or coworker</source>
        <comment>How did you hear: answer</comment>
        <translation>Znajomy lub współpracownik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reddit, X or another social site</source>
        <comment>How did you hear: answer</comment>
        <translation>Reddit, X lub inny serwis społecznościowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An AI chat like ChatGPT or Claude</source>
        <comment>How did you hear: answer</comment>
        <translation>Czat AI, np. ChatGPT lub Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Hunt or an app directory</source>
        <comment>How did you hear: answer</comment>
        <translation>Product Hunt lub katalog aplikacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere else</source>
        <comment>How did you hear: answer</comment>
        <translation>Gdzie indziej</translation>
    </message>
</context>
<context>
    <name>ImprovePrompt</name>
    <message>
        <location filename="../OrvalinCore/AI/ImprovePrompt.cpp" line="+85"/>
        <source>Improve uses your own AI key, so the better prompt comes from the model you chose.</source>
        <translation>Ulepszanie używa Twojego własnego klucza AI, więc lepszy prompt pochodzi od wybranego przez Ciebie modelu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improve uses the AI built into this device. Your prompt stays on the device.</source>
        <translation>Ulepszanie używa AI wbudowanej w to urządzenie. Twój prompt nie opuszcza urządzenia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy the request, paste it into ChatGPT or Gemini, then paste the better prompt back here.</source>
        <translation>Skopiuj prośbę, wklej ją do ChatGPT lub Gemini, a potem wklej tutaj lepszy prompt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied. Paste it into ChatGPT or Gemini.</source>
        <translation>Skopiowano. Wklej to do ChatGPT lub Gemini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or copy the request and paste it into ChatGPT or Gemini.</source>
        <translation>Albo skopiuj prośbę i wklej ją do ChatGPT lub Gemini.</translation>
    </message>
</context>
<context>
    <name>InsertionError</name>
    <message>
        <location filename="../OrvalinServices/Text/InsertionError.cpp" line="+10"/>
        <source>No app to insert into. Click into an app, then try again.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Brak aplikacji, do której można wstawić tekst. Kliknij w aplikację i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied. Press Ctrl V to paste.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Skopiowano. Naciśnij Ctrl V, aby wkleić.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused while a password field is active.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Wstrzymano, dopóki aktywne jest pole hasła.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Przełączono aplikację, więc prompt jest w schowku. Naciśnij Ctrl V, aby go wkleić.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin&apos;s window kept the keyboard, so the prompt is on your clipboard. Click into your app and press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer, when the keyboard stayed with Orvalin&apos;s own window after a vanel was chosen, so nothing was typed into the user&apos;s app.</extracomment>
        <translation>Okno Orvalin zatrzymało klawiaturę, więc prompt jest w schowku. Kliknij w swojej aplikacji i naciśnij Ctrl V, aby go wkleić.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Wpisywanie zostało przerwane, więc prompt jest w schowku. Naciśnij Ctrl V, aby go wkleić.</translation>
    </message>
</context>
<context>
    <name>KeyValueSyncTransport</name>
    <message>
        <location filename="../OrvalinServices/Sync/KeyValueSyncTransport.cpp" line="+110"/>
        <source>Your sync folder has counted as many changes as it can. Choose a new, empty sync folder in Settings to go on syncing.</source>
        <extracomment>Status line: the sync folder&apos;s count of changes cannot go higher</extracomment>
        <translation>Folder synchronizacji osiągnął limit liczby zmian, które może policzyć. Aby dalej synchronizować, wybierz w Ustawieniach nowy, pusty folder synchronizacji.</translation>
    </message>
</context>
<context>
    <name>KeyboardLayout</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/KeyboardLayout.cpp" line="+9"/>
        <source>Flower</source>
        <comment>Keyboard layout choice</comment>
        <translation>Kwiatek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half</source>
        <comment>Keyboard layout choice: half a flower</comment>
        <translation>Pół kwiatka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <comment>Keyboard layout choice</comment>
        <translation>Rzędy</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../Platform/SecretServiceKeychain.cpp" line="+135"/>
        <source>No keyring is running on this computer, so nothing was saved. Start your desktop&apos;s keyring and try again.</source>
        <translation>Na tym komputerze nie działa żadna baza kluczy, więc niczego nie zapisano. Uruchom bazę kluczy swojego środowiska i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyring is locked and was not unlocked, so nothing was saved. Unlock it and try again.</source>
        <translation>Baza kluczy jest zablokowana i nie została odblokowana, więc niczego nie zapisano. Odblokuj ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The keyring did not answer within %1 seconds, so it may not have been saved. If it asks for its password, unlock it and try again.</source>
        <extracomment>%1 is a whole number of seconds</extracomment>
        <translation>Baza kluczy nie odpowiedziała w ciągu %1 s, więc zapis mógł się nie udać. Jeśli prosi o hasło, odblokuj ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The keyring did not save it: %1</source>
        <extracomment>%1 is the keyring&apos;s own reason, often in English</extracomment>
        <translation>Baza kluczy tego nie zapisała: %1</translation>
    </message>
</context>
<context>
    <name>Localized</name>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/DefaultVanels.cpp" line="+12"/>
        <source>Research</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Zbadaj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Research the following thoroughly. Identify important facts, context, evidence, contradictions, risks, and anything else necessary to understand it properly.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Dokładnie zbadaj poniższy tekst. Wskaż ważne fakty, kontekst, dowody, sprzeczności, ryzyka i wszystko inne, co jest potrzebne, aby go dobrze zrozumieć.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rewrite</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Przeredaguj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rewrite the following to improve clarity, structure and readability while preserving the intended meaning.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Przeredaguj poniższy tekst, aby poprawić jego jasność, strukturę i czytelność, zachowując zamierzony sens.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shorten</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Skróć</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the following significantly more concise without removing important information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Znacznie skróć poniższy tekst, nie usuwając ważnych informacji.

{{selection}}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Explain</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Wyjaśnij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explain the following clearly and simply. Assume I am intelligent but unfamiliar with the subject.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Wyjaśnij poniższy tekst jasno i prosto, jak komuś bystremu, kto nie zna tematu.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summarize</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>Podsumuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summarize the following. Preserve the most important facts, conclusions and actionable information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>Podsumuj poniższy tekst. Zachowaj najważniejsze fakty, wnioski i praktyczne informacje.

{{selection}}</translation>
    </message>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/Vanel.cpp" line="+17"/>
        <source>Clipboard</source>
        <extracomment>Name of the vanel that opens the clipboard history, and of the clipboard&apos;s ring</extracomment>
        <translation>Schowek</translation>
    </message>
</context>
<context>
    <name>LockDelay</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/LockDelay.cpp" line="+22"/>
        <source>every time</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>za każdym razem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a minute</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>po minucie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after five minutes</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>po pięciu minutach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after an hour</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>po godzinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>when I quit Orvalin</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>po zamknięciu Orvalin</translation>
    </message>
</context>
<context>
    <name>LockGate</name>
    <message>
        <location filename="../OrvalinAppKit/Lock/LockGate.cpp" line="+23"/>
        <source>Orvalin is locked</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Orvalin jest zablokowany</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The lock cannot work on this computer: it has no way to check your password here.</source>
        <comment>Shown to the customer</comment>
        <translation>Blokada nie może działać na tym komputerze: nie ma tu sposobu na sprawdzenie Twojego hasła.</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+102"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>Ta część Orvalin nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your change was not saved</source>
        <translation>Nie zapisano zmiany</translation>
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
        <translation>dodać prompt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>add a workflow</source>
        <translation>dodać przepływ pracy</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>You have the latest prompts.</source>
        <extracomment>Notice on the Packs tab after a check that found nothing new</extracomment>
        <translation>Masz najnowsze prompty.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remove %1?</source>
        <extracomment>Alert title; %1 is a prompt pack&apos;s name</extracomment>
        <translation>Usunąć %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>Prompt z %1 też zniknie. Prompty napisane przez Ciebie zostaną na miejscu. Możesz później dodać %1 ponownie.</numerusform>
            <numerusform>%n prompty z %1 też znikną. Prompty napisane przez Ciebie zostaną na miejscu. Możesz później dodać %1 ponownie.</numerusform>
            <numerusform>%n promptów z %1 też zniknie. Prompty napisane przez Ciebie zostaną na miejscu. Możesz później dodać %1 ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete the account for %1?</source>
        <extracomment>%1 is the account&apos;s e-mail address</extracomment>
        <translation>Usunąć konto %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+233"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-149"/>
        <location line="+62"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>open Orvalin settings</source>
        <translation>otworzyć ustawienia Orvalin</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The language was not changed</source>
        <translation>Nie zmieniono języka</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>edit your prompts</source>
        <translation>edytować Twoje prompty</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 belongs to a pack</source>
        <extracomment>Alert title; %1 is a vanel&apos;s name</extracomment>
        <translation>%1 należy do pakietu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however you like.</source>
        <translation>Prompty z pakietów są odświeżane za każdym razem, gdy je ulepszamy. Zrób własną kopię, a potem zmieniaj ją, jak chcesz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make a Copy</source>
        <translation>Zrób kopię</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The copy was not made</source>
        <translation>Nie utworzono kopii</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>change your prompts</source>
        <translation>zmienić Twoje prompty</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vanel was not changed</source>
        <translation>Nie zmieniono vanela</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New Prompts in %1…</source>
        <extracomment>Menu item. %1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>Nowe prompty w %1…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="-16"/>
        <source>The MCP server comes with the download from %1.</source>
        <extracomment>%1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>Serwer MCP jest dołączony do pliku do pobrania z %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Orvalin to Claude Desktop?</source>
        <translation>Dodać Orvalin do Claude Desktop?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards.</source>
        <translation>Claude Desktop będzie mógł wyświetlać i używać Twoich promptów. Jego plik ustawień zostanie zmieniony, a obok zostanie zachowana kopia oryginału. Potem zamknij i ponownie otwórz Claude Desktop.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.</source>
        <translation>Dodano. Zamknij i ponownie otwórz Claude Desktop, a Twoje prompty pojawią się na jego liście promptów.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Claude Desktop&apos;s settings file has a layout Orvalin leaves alone. Use Copy Setup for Other Apps instead.</source>
        <translation>Plik ustawień Claude Desktop ma układ, którego Orvalin nie zmienia. Zamiast tego użyj opcji „Kopiuj konfigurację dla innych aplikacji”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not change Claude Desktop&apos;s settings: %1</source>
        <extracomment>%1 is the system&apos;s reason, often in English</extracomment>
        <translation>Nie udało się zmienić ustawień Claude Desktop: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not installed on this computer. Install it, then press this again.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 nie jest zainstalowany na tym komputerze. Zainstaluj go, a potem naciśnij ten przycisk ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is asking to add Orvalin. Say yes there.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>%1 prosi o zgodę na dodanie Orvalin. Potwierdź tam.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied. Paste it into a terminal, then start Codex.</source>
        <translation>Skopiowano. Wklej to w terminalu, a potem uruchom Codex.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste it into your AI&apos;s chat and send it.</source>
        <translation>Wklej to na czacie ze swoim AI i wyślij.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:</source>
        <translation>Dodaj Orvalin do swoich serwerów MCP, żeby można było używać moich promptów. Oto konfiguracja:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your %1 key could not be saved in the keyring: %2</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic; %2 the keyring&apos;s reason, often in English</extracomment>
        <translation>Nie udało się zapisać klucza %1 w bazie kluczy: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 key is saved in this computer&apos;s keyring.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Twój klucz %1 jest zapisany w bazie kluczy tego komputera.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your %1 key is removed.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>Usunięto Twój klucz %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 did not accept that key. Check it and save it again.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>%1 nie przyjął tego klucza. Sprawdź go i zapisz ponownie.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="-2"/>
        <source>Your apps were not changed</source>
        <translation>Nie zmieniono Twoich aplikacji</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This app has no vanels, so only the app goes.</source>
        <extracomment>Alert body</extracomment>
        <translation>Ta aplikacja nie ma vaneli, więc usuwana jest tylko aplikacja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The 1 vanel on it goes too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>Jej jedyny vanel też zostanie usunięty na zawsze.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>Jej vanel też zostanie usunięty na zawsze.</numerusform>
            <numerusform>Jej %n vanele też zostaną usunięte na zawsze.</numerusform>
            <numerusform>Jej %n vaneli też zostanie usuniętych na zawsze.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete %1?</source>
        <extracomment>Alert title, one line, no full stop; %1 is the name of an app&apos;s set of vanels</extracomment>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <comment>Alert button</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <comment>Alert button</comment>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>add a vanel</source>
        <translation>dodać vanel</translation>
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
        <translation>Prompty (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All files (*)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Orvalin Backup.json</source>
        <comment>Suggested file name</comment>
        <translation>Kopia zapasowa Orvalin.json</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back Up</source>
        <comment>Title of the window in which a backup is saved</comment>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels, your apps, and how you have Orvalin set up.</source>
        <translation>Twoje vanele, aplikacje i konfiguracja Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not save that backup</source>
        <translation>Nie udało się zapisać kopii zapasowej</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+71"/>
        <source>Your vanels are untouched. %1</source>
        <extracomment>%1 is a sentence that says why the backup could not be saved</extracomment>
        <translation>Twoje vanele są nienaruszone. %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Open a Backup</source>
        <comment>Title of the window in which a backup is chosen</comment>
        <translation>Otwórz kopię zapasową</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Orvalin backup, or a file somebody shared with you.</source>
        <translation>Kopia zapasowa Orvalin lub plik, który ktoś Ci udostępnił.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What should happen to what you have now?</source>
        <translation>Co zrobić z tym, co masz teraz?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding keeps everything you have and puts the file&apos;s vanels alongside it.</source>
        <translation>Przywrócenie zastępuje Twoje vanele, aplikacje i ustawienia tymi z pliku. Dodanie zachowuje wszystko, co masz, i dokłada vanele z pliku.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Alongside</source>
        <translation>Dodaj do obecnych</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put It Back</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We could not read that file</source>
        <translation>Nie udało się odczytać tego pliku</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put back</source>
        <translation>Przywrócono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin Prompts.md</source>
        <comment>Suggested file name</comment>
        <translation>Prompty Orvalin.md</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export as Markdown</source>
        <comment>Title of the window in which the prompts are saved as Markdown</comment>
        <translation>Eksportuj jako Markdown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts, a heading for each, readable by any AI tool.</source>
        <translation>Twoje prompty, każdy z nagłówkiem, czytelne dla każdego narzędzia AI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We could not save those prompts</source>
        <translation>Nie udało się zapisać tych promptów</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import your prompts</source>
        <translation>Zaimportuj swoje prompty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from OneNote, Google Keep or your notes app and paste it here. Put each prompt&apos;s name on its own line with its words underneath, and a group&apos;s name above its prompts.</source>
        <translation>Wybierz plik Markdown, tekstowy, Word, RTF, OpenDocument, Excel, CSV lub JSON. Możesz też skopiować notatkę z OneNote, Google Keep lub swojej aplikacji do notatek i wkleić ją tutaj. Nazwę każdego promptu umieść w osobnym wierszu z treścią pod spodem, a nazwę grupy nad jej promptami.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a File...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste What I Copied</source>
        <translation>Wklej skopiowane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import prompts</source>
        <translation>zaimportować prompty</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Prompts</source>
        <comment>Title of the window in which a file of prompts is chosen</comment>
        <translation>Importuj prompty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.</source>
        <translation>Prompty w plikach Markdown, tekstowych, Word, RTF, Excel, CSV lub JSON.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That file could not be opened</source>
        <translation>Nie udało się otworzyć tego pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON.</source>
        <translation>Orvalin odczytuje pliki Markdown, tekstowe, Word, RTF, OpenDocument, Excel, CSV i JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing copied yet</source>
        <translation>Nic jeszcze nie skopiowano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied.</source>
        <translation>Otwórz notatkę z promptami, zaznacz całość, skopiuj ją, a potem wybierz „Wklej skopiowane”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted prompts</source>
        <translation>Wklejone prompty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There were no prompts in that</source>
        <translation>Nie było tam żadnych promptów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put each prompt&apos;s name on its own line with its words underneath, or give it a heading like ## Summarize.</source>
        <translation>Nazwę każdego promptu umieść w osobnym wierszu z treścią pod spodem albo nadaj mu nagłówek, np. ## Podsumuj.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your prompts were not imported</source>
        <translation>Nie zaimportowano Twoich promptów</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Added 1 prompt</source>
        <translation>Dodano 1 prompt</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>Dodano %n prompt</numerusform>
            <numerusform>Dodano %n prompty</numerusform>
            <numerusform>Dodano %n promptów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In 1 group.</source>
        <translation>W 1 grupie.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>W %n grupie.</numerusform>
            <numerusform>W %n grupach.</numerusform>
            <numerusform>W %n grupach.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+31"/>
        <source>On this computer</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>Na tym komputerze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On your iPhone</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>Na Twoim iPhonie</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerSyncFolder.cpp" line="+18"/>
        <source>Choose Your Sync Folder</source>
        <comment>Title</comment>
        <translation>Wybierz folder synchronizacji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder your file-sync tool shares between your computers.</source>
        <translation>Folder, który Twoje narzędzie do synchronizacji plików udostępnia między komputerami.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/CheckForUpdatesAction.cpp" line="+12"/>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/MainMenu.cpp" line="+87"/>
        <location line="+1"/>
        <source>About Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>O Orvalin</translation>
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
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ukryj Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Zakończ Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Edycja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Wytnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Wklej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Okno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvalin Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Pomoc Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to Us</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>Napisz do nas</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/HeardPage.cpp" line="+86"/>
        <source>How did you hear about Orvalin?</source>
        <comment>Walkthrough window</comment>
        <translation>Skąd wiesz o Orvalin?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick one. It helps us find more people like you.</source>
        <comment>Walkthrough window</comment>
        <translation>Wybierz jedną odpowiedź. Pomoże nam to znaleźć więcej osób takich jak Ty.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/LockPage.cpp" line="+25"/>
        <source>Lock your prompts</source>
        <comment>Walkthrough window</comment>
        <translation>Zablokuj swoje prompty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Require %1</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock switch; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>Wymagaj: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>your password</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page, fills %1 in &quot;Require %1&quot; and &quot;Orvalin asks for %1 before...&quot;</extracomment>
        <translation>Twoje hasło</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin asks for %1 before the flower opens, before Orvalin opens, or before your prompts change.</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>Orvalin prosi o %1, zanim otworzy się kwiatek, zanim otworzy się Orvalin lub zanim zmienią się Twoje prompty.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/MakeItYoursPage.cpp" line="+195"/>
        <source>Make it yours</source>
        <comment>Walkthrough window</comment>
        <translation>Dostosuj do siebie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a flower and a color. You can change them any time in Settings.</source>
        <comment>Walkthrough window</comment>
        <translation>Wybierz kwiatek i kolor. Możesz je zmienić w dowolnej chwili w Ustawieniach.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/OnboardingView.cpp" line="+117"/>
        <source>Done</source>
        <comment>Walkthrough window</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <comment>Walkthrough window</comment>
        <translation>Dalej</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionPage.cpp" line="+30"/>
        <source>Orvalin works through two plain desktop features: the Services menu and the clipboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin działa dzięki dwóm prostym funkcjom środowiska: menu Usługi i schowkowi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give Open in Orvalin its own shortcut in your desktop&apos;s keyboard settings, to open your vanels from the keyboard.</source>
        <comment>Walkthrough window</comment>
        <translation>Przypisz poleceniu „Otwórz w Orvalin” własny skrót w ustawieniach klawiatury swojego środowiska, aby otwierać vanele z klawiatury.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What you select and type goes only to the app you are in.</source>
        <comment>Walkthrough window</comment>
        <translation>To, co zaznaczasz i wpisujesz, trafia tylko do aplikacji, w której jesteś.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts stay on this computer, or sync encrypted with a code only you have.</source>
        <comment>Walkthrough window</comment>
        <translation>Twoje prompty zostają na tym komputerze albo synchronizują się zaszyfrowane kodem, który masz tylko Ty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin steps aside whenever a password field is open.</source>
        <comment>Walkthrough window</comment>
        <translation>Orvalin usuwa się w cień, gdy otwarte jest pole hasła.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your desktop asks again at every start of Orvalin: it cannot keep your answer.</source>
        <comment>Walkthrough window, under the permission; the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Środowisko pyta ponownie przy każdym uruchomieniu Orvalin: nie potrafi zapamiętać Twojej odpowiedzi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your desktop is asking now: answer its question to let Orvalin type.</source>
        <comment>Walkthrough window, in place of the button while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>Środowisko właśnie pyta: odpowiedz na jego pytanie, aby Orvalin mógł pisać.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open Privacy Settings</source>
        <comment>Walkthrough window</comment>
        <translation>Otwórz ustawienia prywatności</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/TryItPage.cpp" line="+25"/>
        <source>Try it now</source>
        <comment>Walkthrough window</comment>
        <translation>Wypróbuj teraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a vanel. Its prompt joins the note, and the answer shows below.</source>
        <comment>Walkthrough window</comment>
        <translation>Kliknij vanel. Jego prompt dołączy do notatki, a odpowiedź pojawi się poniżej.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WelcomePage.cpp" line="+19"/>
        <source>Welcome to Orvalin</source>
        <comment>Walkthrough window</comment>
        <translation>Witamy w Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each vanel holds a prompt you use often. Click the flower, pick a vanel, and the prompt lands right where you are typing.</source>
        <comment>Walkthrough window</comment>
        <translation>Każdy vanel zawiera prompt, którego często używasz. Kliknij kwiatek, wybierz vanel, a prompt trafi tam, gdzie piszesz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or press %1 in any app to open your vanels.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>Albo naciśnij %1 w dowolnej aplikacji, aby otworzyć vanele.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WidgetsPage.cpp" line="+28"/>
        <source>On your desktop</source>
        <comment>Walkthrough window</comment>
        <translation>Na pulpicie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels sit in a widget. Click one to copy its prompt.</source>
        <comment>Walkthrough window</comment>
        <translation>Twoje vanele są w widżecie. Kliknij jeden, aby skopiować jego prompt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open %1 from your applications menu, or run %2.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is the desktop widget&apos;s name in the applications menu; %2 the command that starts it, kept as it is</extracomment>
        <translation>Otwórz %1 z menu aplikacji lub uruchom %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/OnboardingWindowController.cpp" line="+169"/>
        <source>Welcome to Orvalin</source>
        <comment>Title</comment>
        <translation>Witamy w Orvalin</translation>
    </message>
</context>
<context>
    <name>OrvalinService</name>
    <message>
        <location filename="../OrvalinCommand/AppBus.cpp" line="+8"/>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-3"/>
        <source>Select some text first, then choose Open in Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>Najpierw zaznacz tekst, a potem wybierz „Otwórz w Orvalin”.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Execution/OrvalinService.cpp" line="+46"/>
        <source>No vanel gave a text; the selection stays as it is.</source>
        <comment>Shown to the customer</comment>
        <translation>Żaden vanel nie zwrócił tekstu; zaznaczenie pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected text is too long for Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>Zaznaczony tekst jest za długi dla Orvalin.</translation>
    </message>
</context>
<context>
    <name>OwnerCheck</name>
    <message>
        <location filename="../Platform/Linux/PamOwnerCheck.cpp" line="+82"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>Twoje hasło</translation>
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
        <translation>Wpisz hasło, aby na to zezwolić.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <comment>Placeholder of the password field</comment>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow</source>
        <comment>Button that sends the password</comment>
        <translation>Zezwól</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Orvalin is trying to %1.</source>
        <comment>The reason completes the sentence</comment>
        <extracomment>%1 is the reason, a phrase that completes the sentence, such as &quot;open the flower&quot;</extracomment>
        <translation>Orvalin próbuje %1.</translation>
    </message>
</context>
<context>
    <name>PackCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCoordinator.cpp" line="+144"/>
        <source>New prompts arrived in %1.</source>
        <extracomment>%1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>W %1 pojawiły się nowe prompty.</translation>
    </message>
</context>
<context>
    <name>PackService</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCatalogue.cpp" line="+12"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack arrived damaged. We will look into it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Ten pakiet dotarł uszkodzony. Sprawdzimy to.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack has been retired.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Ten pakiet został wycofany.</translation>
    </message>
</context>
<context>
    <name>PackStatus</name>
    <message>
        <location filename="../OrvalinCore/Models/Packs/PackStatus.cpp" line="+14"/>
        <source>We could not get the latest update. %1</source>
        <extracomment>Pack status line; %1 is a sentence that says why</extracomment>
        <translation>Nie udało się pobrać najnowszej aktualizacji. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is ready.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Aktualizacja jest gotowa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Pack status line</extracomment>
        <translation>Aktualne.</translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+67"/>
        <source>Prompt packs</source>
        <extracomment>Section title of the Packs page, shown upper-case</extracomment>
        <translation>Pakiety promptów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets of prompts we keep sharpening. Subscribe once and yours stay current.</source>
        <translation>Zestawy promptów, które stale ulepszamy. Zasubskrybuj raz, a Twoje będą zawsze aktualne.</translation>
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
            <numerusform>%n prompty</numerusform>
            <numerusform>%n promptów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for New Prompts</source>
        <translation>Sprawdź nowe prompty</translation>
    </message>
</context>
<context>
    <name>PermissionCopy</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionCopy.cpp" line="+8"/>
        <source>Accessibility access needed</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Wymagany dostęp do ułatwień dostępu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are all set</source>
        <comment>Onboarding / Settings heading, once granted</comment>
        <translation>Wszystko gotowe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your desktop keeps this behind a switch. Turn it on and Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body</comment>
        <translation>Twoje środowisko chroni to przełącznikiem. Włącz go, a Orvalin będzie mógł odczytywać zaznaczenie i pisać w aplikacji, w której jesteś.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body, once granted</comment>
        <translation>Orvalin może odczytywać zaznaczenie i pisać w aplikacji, w której jesteś.</translation>
    </message>
</context>
<context>
    <name>PortalDesktop</name>
    <message>
        <location filename="../Platform/Portal/PortalDesktop.cpp" line="+95"/>
        <source>%1 offers no remote desktop portal: text cannot be typed or pasted into other apps.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the desktop&apos;s name, such as GNOME</extracomment>
        <translation>%1 nie udostępnia portalu pulpitu zdalnego: nie można wpisywać ani wklejać tekstu w innych aplikacjach.</translation>
    </message>
</context>
<context>
    <name>PreferencesModel</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesModel.cpp" line="+14"/>
        <source>Vanels</source>
        <comment>Settings tab</comment>
        <translation>Vanele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workflows</source>
        <comment>Settings tab</comment>
        <translation>Przepływy pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs</source>
        <comment>Settings tab</comment>
        <translation>Pakiety</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apps</source>
        <comment>Settings tab</comment>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard</source>
        <comment>Settings tab</comment>
        <translation>Schowek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <comment>Settings tab</comment>
        <translation>Wygląd</translation>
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
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>your password</source>
        <comment>Name of the owner check</comment>
        <translation>Twoje hasło</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesView.cpp" line="+286"/>
        <source>Two ways to use Orvalin</source>
        <translation>Dwa sposoby używania Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <translation>Zaznacz tekst, a potem wybierz Usługi › Otwórz w Orvalin. Wybierz vanel, a zastąpi on zaznaczenie od razu na miejscu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <translation>Albo kliknij kwiatek, wybierz vanel i naciśnij Ctrl V, aby go wkleić.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Privacy Settings</source>
        <translation>Otwórz ustawienia prywatności</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your vanels</source>
        <translation>Twoje vanele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your workflows</source>
        <translation>Twoje przepływy pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.</source>
        <translation>Przepływ pracy otwiera link lub aplikację, gdy klikniesz jego vanel. Jest na kwiatku razem z Twoimi promptami.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This page is not available in this build yet.</source>
        <translation>Ta strona nie jest jeszcze dostępna w tej wersji.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Add Vanel</source>
        <translation>Dodaj vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Prompts</source>
        <translation>Importuj prompty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrange</source>
        <translation>Uporządkuj</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No workflows yet.</source>
        <translation>Brak przepływów pracy.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Workflow</source>
        <translation>Dodaj przepływ pracy</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/Presence.cpp" line="+17"/>
        <source>Turn %1 on before you turn off %2. Orvalin needs one of them to open.</source>
        <comment>Refusal when the last way to open Orvalin would be switched off</comment>
        <extracomment>%1 and %2 are ways to open the app: &quot;the panel icon&quot; and &quot;the button&quot;, translated as such</extracomment>
        <translation>Włącz %1, zanim wyłączysz %2. Orvalin potrzebuje jednego z nich, aby się otworzyć.</translation>
    </message>
</context>
<context>
    <name>ProviderButtons</name>
    <message>
        <location filename="../OrvalinUI/Account/ProviderButtons.cpp" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>Zaloguj się przez Apple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Microsoft</source>
        <translation>Zaloguj się przez Microsoft</translation>
    </message>
</context>
<context>
    <name>QRCodeImage</name>
    <message>
        <location filename="../OrvalinUI/Account/QRCodeImage.cpp" line="+15"/>
        <source>A QR code for adding a device</source>
        <extracomment>VoiceOver label for the QR code image</extracomment>
        <translation>Kod QR do dodania urządzenia</translation>
    </message>
</context>
<context>
    <name>RingStyle</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/RingStyle.cpp" line="+8"/>
        <source>Glass</source>
        <comment>Ring fill style</comment>
        <translation>Szkło</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring fill style</comment>
        <translation>Kolor kwiatka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <comment>Ring label color</comment>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Ring label color</comment>
        <translation>Biały</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <comment>Ring label color</comment>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring label color</comment>
        <translation>Kolor kwiatka</translation>
    </message>
</context>
<context>
    <name>SandboxedUsage</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/SandboxedUsage.cpp" line="+7"/>
        <source>Two ways to use Orvalin</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>Dwa sposoby używania Orvalin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Zaznacz tekst, a potem wybierz Usługi › Otwórz w Orvalin. Wybierz vanel, a zastąpi on zaznaczenie od razu na miejscu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>Albo kliknij kwiatek, wybierz vanel i naciśnij Ctrl V, aby go wkleić.</translation>
    </message>
</context>
<context>
    <name>SettingsCopy</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/SettingsCopy.cpp" line="+217"/>
        <source>turn off a lock</source>
        <comment>Completes: Orvalin is trying to ...</comment>
        <translation>wyłączyć blokadę</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the panel icon</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>ikonę w panelu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the button</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>przycisk</translation>
    </message>
</context>
<context>
    <name>SettingsLockPage</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/SettingsLockPage.cpp" line="+45"/>
        <source>The keyboard keeps working as usual.</source>
        <translation>Klawiatura działa jak zwykle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On</source>
        <comment>Lock row value</comment>
        <translation>Włączona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Lock row value</comment>
        <translation>Wyłączona</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Require %1 to unlock</source>
        <comment>Toggle label</comment>
        <extracomment>Toggle label; %1 names the owner check, such as &quot;your password&quot;</extracomment>
        <translation>Wymagaj do odblokowania: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening the flower</source>
        <translation>Otwieranie kwiatka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening Orvalin</source>
        <translation>Otwieranie Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your prompts</source>
        <translation>Zmienianie promptów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before</source>
        <translation>Kiedy pytać</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ask again</source>
        <translation>Pytaj ponownie</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/RateAndShareActions.cpp" line="+27"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:</source>
        <comment>Share Orvalin in a software-store copy, the words before the link</comment>
        <translation>Przestań w kółko wpisywać te same polecenia dla AI. Orvalin trzyma Twoje najlepsze prompty na małym kwiatku w każdej aplikacji: wybierz vanel, a prompt trafi tam, gdzie piszesz. Za darmo na iPhonie, iPadzie i Linuksie:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:</source>
        <comment>Share Orvalin, the words before the link</comment>
        <translation>Przestań w kółko wpisywać te same polecenia dla AI. Orvalin trzyma Twoje najlepsze prompty na małym kwiatku w każdej aplikacji: wybierz vanel, a prompt trafi tam, gdzie piszesz. Za darmo na Macu, Windowsie, Linuksie, iPhonie, iPadzie i Androidzie:</translation>
    </message>
</context>
<context>
    <name>SharedPromptView</name>
    <message>
        <location filename="../OrvalinUI/SharedPromptView/SharedPromptView.cpp" line="+77"/>
        <source>Someone shared this workflow with you</source>
        <translation>Ktoś udostępnił Ci ten przepływ pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Someone shared this prompt with you</source>
        <translation>Ktoś udostępnił Ci ten prompt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clicking this workflow&apos;s vanel opens a link, an app or a Shortcut. Keep the workflow if you trust whoever sent it.</source>
        <translation>Kliknięcie vanela tego przepływu pracy otwiera link, aplikację lub skrót. Zachowaj go, jeśli ufasz osobie, która go wysłała.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This prompt is text, and it goes on your flower.</source>
        <translation>Ten prompt to tekst i trafi na Twój kwiatek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clicking its vanel opens this link:</source>
        <comment>Shared prompt window, above the link</comment>
        <translation>Kliknięcie jego vanela otwiera ten link:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel opens this app:</source>
        <comment>Shared prompt window, above the app</comment>
        <translation>Kliknięcie jego vanela otwiera tę aplikację:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel runs this Shortcut:</source>
        <comment>Shared prompt window, above the Shortcut</comment>
        <translation>Kliknięcie jego vanela uruchamia ten skrót:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No thanks</source>
        <translation>Nie, dziękuję</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep it</source>
        <translation>Zachowaj</translation>
    </message>
</context>
<context>
    <name>SharedPromptWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/SharedPromptWindowController.cpp" line="+43"/>
        <source>Shared workflow</source>
        <comment>Title</comment>
        <translation>Udostępniony przepływ pracy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared prompt</source>
        <comment>Title</comment>
        <translation>Udostępniony prompt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shared vanel was not kept</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Nie zachowano udostępnionego vanela</translation>
    </message>
</context>
<context>
    <name>SharedUsageView</name>
    <message>
        <location filename="../OrvalinGlance/Usage/SharedUsageView.cpp" line="+124"/>
        <source>From your Mac, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Z Twojego Maca, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From your computer, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>Z Twojego komputera, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1% left</source>
        <comment>AI usage under a flower, what is left of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Zostało %1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% used</source>
        <comment>AI usage under a flower, what is used of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>Zużyto %1%</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/SingleInstance.cpp" line="+220"/>
        <source>The running Orvalin did not answer.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Uruchomiony Orvalin nie odpowiedział.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The running Orvalin belongs to another user.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Uruchomiony Orvalin należy do innego użytkownika.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The running Orvalin did not take the arguments.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>Uruchomiony Orvalin nie przyjął argumentów.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+186"/>
        <location line="+2"/>
        <source>Orvalin cannot type yet</source>
        <comment>Menu item</comment>
        <translation>Orvalin nie może jeszcze pisać</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orvalin is ready</source>
        <comment>Menu item</comment>
        <translation>Orvalin jest gotowy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 (build %2)</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the version, such as 2.4.1; %2 the number of this build of it</extracomment>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in as %1</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>Zalogowano jako %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Settings…</source>
        <comment>Menu item</comment>
        <translation>Ustawienia konta…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out</source>
        <comment>Menu item</comment>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow Orvalin to Type for You…</source>
        <comment>Menu item</comment>
        <translation>Pozwól Orvalin pisać za Ciebie…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>To use %1, bind it in the desktop&apos;s settings</source>
        <comment>Menu item</comment>
        <extracomment>%1 is a key combination, such as Alt+Space</extracomment>
        <translation>Aby używać %1, przypisz go w ustawieniach środowiska</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Bind Command</source>
        <comment>Menu item</comment>
        <translation>Kopiuj polecenie przypisania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Vanels</source>
        <comment>Menu item</comment>
        <translation>Otwórz vanele</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <comment>Menu item</comment>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Prompts Right Away</source>
        <comment>Menu item</comment>
        <translation>Wysyłaj prompty od razu</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unlock to Show…</source>
        <comment>Menu item</comment>
        <translation>Odblokuj, aby pokazać…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recently Used</source>
        <comment>Menu item</comment>
        <translation>Ostatnio używane</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>Pokaż %n ukryty vanel</numerusform>
            <numerusform>Pokaż %n ukryte vanele</numerusform>
            <numerusform>Pokaż %n ukrytych vaneli</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 1 Hidden Vanel</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows the one hidden vanel again while names are locked</extracomment>
        <translation>Pokaż 1 ukryty vanel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show %1</source>
        <comment>Menu item</comment>
        <translation>Pokaż %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vanel Labels</source>
        <comment>Menu item</comment>
        <translation>Etykiety vaneli</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Preview on Hover</source>
        <comment>Menu item</comment>
        <translation>Podgląd po najechaniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide in Full Screen</source>
        <comment>Menu item</comment>
        <translation>Ukrywaj na pełnym ekranie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peek Before Inserting</source>
        <comment>Menu item</comment>
        <translation>Podgląd przed wstawieniem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Flower Open</source>
        <comment>Menu item</comment>
        <translation>Nie zamykaj kwiatka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appearance</source>
        <comment>Menu item</comment>
        <translation>Motyw</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Launch at Login</source>
        <comment>Menu item</comment>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock Button Position</source>
        <comment>Menu item</comment>
        <translation>Zablokuj położenie przycisku</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+68"/>
        <source>Text Size</source>
        <comment>Menu item</comment>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Settings…</source>
        <comment>Menu item</comment>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a Sample Conflict</source>
        <comment>Menu item</comment>
        <translation>Pokaż przykładowy konflikt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sync Across All Devices and Platforms…</source>
        <comment>Menu item</comment>
        <translation>Synchronizuj na wszystkich urządzeniach i platformach…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share Orvalin…</source>
        <comment>Menu item</comment>
        <translation>Poleć Orvalin…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock</source>
        <comment>Menu item</comment>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rate Orvalin</source>
        <comment>Menu item</comment>
        <translation>Oceń Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <comment>Menu item</comment>
        <translation>Co nowego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <comment>Menu item</comment>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <comment>Menu item</comment>
        <translation>Przewodnik powitalny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feature Request…</source>
        <comment>Menu item</comment>
        <translation>Zaproponuj funkcję…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <comment>Menu item</comment>
        <translation>Zgłoś błąd…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu item</comment>
        <translation>Zakończ Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match device</source>
        <comment>Menu item</comment>
        <translation>Jak w urządzeniu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>Język</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/UsageMenuItems.cpp" line="+142"/>
        <source>AI Usage Settings…</source>
        <comment>Menu item</comment>
        <translation>Ustawienia użycia AI…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show My AI Usage…</source>
        <comment>Menu item</comment>
        <translation>Pokaż moje użycie AI…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AI Usage</source>
        <comment>Menu item</comment>
        <translation>Użycie AI</translation>
    </message>
</context>
<context>
    <name>SummonKeysText</name>
    <message>
        <location filename="../OrvalinUI/Text/SummonKeysText.cpp" line="+24"/>
        <source>Off</source>
        <comment>Shortcut choice: no key opens the vanels</comment>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>SyncCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncCoordinator.cpp" line="+8"/>
        <source>On this computer</source>
        <extracomment>Sync conflict screen, this device&apos;s own name</extracomment>
        <translation>Na tym komputerze</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On your other device</source>
        <extracomment>Sync conflict screen, the other side&apos;s device name</extracomment>
        <translation>Na Twoim drugim urządzeniu</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunner.cpp" line="+49"/>
        <source>Install Orvalin from %1 or your software store to carry your prompts through your sync folder.</source>
        <extracomment>Shown to the customer, why sync is off; %1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>Zainstaluj Orvalin z %1 lub ze sklepu z oprogramowaniem, aby przenosić prompty przez folder synchronizacji.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose your sync folder in Settings to carry your prompts between your computers.</source>
        <extracomment>Shown to the customer, why sync is off</extracomment>
        <translation>Wybierz folder synchronizacji w Ustawieniach, aby przenosić prompty między komputerami.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerConflicts.cpp" line="+41"/>
        <location line="+18"/>
        <source>Deleted</source>
        <extracomment>Sync conflict screen, what happened to this prompt
----------
Sync conflict screen, what happened to this board</extracomment>
        <translation>Usunięto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vanel set that opens first</source>
        <extracomment>Sync conflict screen, describes a board</extracomment>
        <translation>Zestaw vaneli otwierany jako pierwszy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your vanel sets</source>
        <translation>Jeden z Twoich zestawów vaneli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2.</source>
        <extracomment>Sync conflict screen, settings summary: flower shape and color; %1 is a flower&apos;s name, %2 a colour&apos;s name, both as the design tab shows them</extracomment>
        <translation>%1, kolor: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use whatever is on the clipboard</source>
        <extracomment>Sync conflict screen, what happens when nothing is selected</extracomment>
        <translation>użyj zawartości schowka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>insert the instruction on its own</source>
        <translation>wstaw samo polecenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When nothing is selected: %1.</source>
        <extracomment>Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it</extracomment>
        <translation>Gdy nic nie jest zaznaczone: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on</source>
        <extracomment>Sync conflict screen, a setting is switched on / off</extracomment>
        <translation>włączone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also copy what a vanel inserts: %1.</source>
        <extracomment>Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here</extracomment>
        <translation>Kopiuj też to, co wstawia vanel: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+59"/>
        <source>Your settings</source>
        <extracomment>Sync conflict screen, name of the settings record</extracomment>
        <translation>Twoje ustawienia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Removed</source>
        <extracomment>Sync conflict screen, what happened to a pack</extracomment>
        <translation>Usunięto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flowers</source>
        <extracomment>How usage shows: flowers</extracomment>
        <translation>Kwiatki</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars</source>
        <extracomment>How usage shows: bars</extracomment>
        <translation>Paski</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <extracomment>How usage shows: flowers and bars</extracomment>
        <translation>Oba</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>counting down</source>
        <extracomment>Sync conflict screen, usage counts what is left / what is used</extracomment>
        <translation>odliczanie w dół</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>counting up</source>
        <translation>odliczanie w górę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI usage: %1, %2.</source>
        <extracomment>Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them</extracomment>
        <translation>Użycie AI: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 in %3.</source>
        <extracomment>Sync conflict screen, one AI&apos;s usage flower and color; %1 is an AI service&apos;s name, %2 a flower&apos;s name, %3 a colour&apos;s name</extracomment>
        <translation>%1: %2, kolor: %3.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+6"/>
        <source>That recovery code does not open these prompts.</source>
        <extracomment>Status line</extracomment>
        <translation>Ten kod odzyskiwania nie otwiera tych promptów.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We could not reach %1.</source>
        <extracomment>Fallback error message; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Waiting on you.</source>
        <extracomment>Status line</extracomment>
        <translation>Czekamy na Ciebie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Status line</extracomment>
        <translation>Aktualne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synced.</source>
        <extracomment>Status line</extracomment>
        <translation>Zsynchronizowano.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>“%1”</source>
        <extracomment>Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One synced record from another computer could not be read and was set aside.</source>
        <extracomment>Status line: a synced record made on another computer could not be read and is kept aside</extracomment>
        <translation>Nie udało się odczytać jednego zsynchronizowanego rekordu z innego komputera, więc odłożono go na bok.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>Nie udało się odczytać %n zsynchronizowanego rekordu z innego komputera, więc odłożono go na bok.</numerusform>
            <numerusform>Nie udało się odczytać %n zsynchronizowanych rekordów z innych komputerów, więc odłożono je na bok.</numerusform>
            <numerusform>Nie udało się odczytać %n zsynchronizowanych rekordów z innych komputerów, więc odłożono je na bok.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>one from another computer</source>
        <extracomment>Status line, after the names of the records set aside: one more, made on another computer</extracomment>
        <translation>jeden z innego komputera</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>%n z innego komputera</numerusform>
            <numerusform>%n z innych komputerów</numerusform>
            <numerusform>%n z innych komputerów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One synced record could not be read and was set aside: %1.</source>
        <extracomment>Status line: a synced record that could not be read is kept aside; %1 names it</extracomment>
        <translation>Nie udało się odczytać jednego zsynchronizowanego rekordu, więc odłożono go na bok: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>Nie udało się odczytać %n zsynchronizowanego rekordu, więc odłożono go na bok: %1.</numerusform>
            <numerusform>Nie udało się odczytać %n zsynchronizowanych rekordów, więc odłożono je na bok: %1.</numerusform>
            <numerusform>Nie udało się odczytać %n zsynchronizowanych rekordów, więc odłożono je na bok: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One synced record is still set aside.</source>
        <extracomment>Status line: a synced record named earlier is still kept aside</extracomment>
        <translation>Jeden zsynchronizowany rekord nadal jest odłożony na bok.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>%n zsynchronizowany rekord nadal jest odłożony na bok.</numerusform>
            <numerusform>%n zsynchronizowane rekordy nadal są odłożone na bok.</numerusform>
            <numerusform>%n zsynchronizowanych rekordów nadal jest odłożonych na bok.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSealingError</name>
    <message>
        <location filename="../OrvalinCore/Sync/SyncSealingError.cpp" line="+10"/>
        <source>That recovery code does not open these prompts. Check it and try again.</source>
        <extracomment>Sync error</extracomment>
        <translation>Ten kod odzyskiwania nie otwiera tych promptów. Sprawdź go i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SyncServerFailure</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncServerFailure.cpp" line="+14"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Wylogowano Cię. Zaloguj się ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>Coś poszło nie tak po naszej stronie. Spróbuj ponownie za minutę.</translation>
    </message>
</context>
<context>
    <name>SyncStepsWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncStepsWindowController.cpp" line="+58"/>
        <source>Sync</source>
        <extracomment>Title of the window with the steps for syncing another device</extracomment>
        <translation>Synchronizacja</translation>
    </message>
</context>
<context>
    <name>TemplateVariable</name>
    <message>
        <location filename="../OrvalinCore/Templating/TemplateVariable.cpp" line="+34"/>
        <source>the text you selected</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{selection}} variable.</extracomment>
        <translation>zaznaczony tekst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>what you last copied</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{clipboard}} variable.</extracomment>
        <translation>to, co ostatnio skopiowano</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>today&apos;s date</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{date}} variable.</extracomment>
        <translation>dzisiejsza data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{time}} variable.</extracomment>
        <translation>godzina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the app you are typing in</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{app}} variable.</extracomment>
        <translation>aplikacja, w której piszesz</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/TextSize.cpp" line="+24"/>
        <source>Small</source>
        <comment>Text size setting</comment>
        <translation>Mały</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard</source>
        <comment>Text size setting</comment>
        <translation>Standardowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <comment>Text size setting</comment>
        <translation>Duży</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger</source>
        <comment>Text size setting</comment>
        <translation>Większy</translation>
    </message>
</context>
<context>
    <name>TextSizeRow</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+7"/>
        <source>Text Size</source>
        <comment>Accessibility label, read aloud by screen readers</comment>
        <translation>Rozmiar tekstu</translation>
    </message>
</context>
<context>
    <name>ThisDevice</name>
    <message>
        <location filename="../OrvalinUI/Account/ThisDevice.cpp" line="+17"/>
        <source>Your prompts are encrypted on this computer before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Twoje prompty są szyfrowane na tym komputerze, zanim go opuszczą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPhone before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Twoje prompty są szyfrowane na tym iPhonie, zanim go opuszczą.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPad before they leave it.</source>
        <comment>Account screen</comment>
        <translation>Twoje prompty są szyfrowane na tym iPadzie, zanim go opuszczą.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock your synced prompts on this computer first.</source>
        <comment>Account message</comment>
        <translation>Najpierw odblokuj zsynchronizowane prompty na tym komputerze.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPhone first.</source>
        <comment>Account message</comment>
        <translation>Najpierw odblokuj zsynchronizowane prompty na tym iPhonie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPad first.</source>
        <comment>Account message</comment>
        <translation>Najpierw odblokuj zsynchronizowane prompty na tym iPadzie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this computer stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>To na zawsze usuwa konto i wszystko, co jest w nim zsynchronizowane, na każdym urządzeniu. Vanele na tym komputerze zostaną na miejscu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPhone stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>To na zawsze usuwa konto i wszystko, co jest w nim zsynchronizowane, na każdym urządzeniu. Vanele na tym iPhonie zostaną na miejscu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPad stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>To na zawsze usuwa konto i wszystko, co jest w nim zsynchronizowane, na każdym urządzeniu. Vanele na tym iPadzie zostaną na miejscu.</translation>
    </message>
</context>
<context>
    <name>TransferError</name>
    <message>
        <location filename="../OrvalinCore/ImportExport/TransferError.cpp" line="+10"/>
        <source>That export came from a newer version of Orvalin (format %lld). Update and try again.</source>
        <comment>Refusal when an export file is from a future version</comment>
        <extracomment>%lld is the file&apos;s format number</extracomment>
        <translation>Ten eksport pochodzi z nowszej wersji Orvalin (format %lld). Zaktualizuj aplikację i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>UrlEntryPoints</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/UrlEntryPoints.cpp" line="+32"/>
        <source>That link does not hold a prompt</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>Ten link nie zawiera promptu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Links are long, and chat apps and email clients cut them. Ask for it again as plain text, or have the sender paste the prompt itself.</source>
        <comment>Alert body</comment>
        <translation>Linki są długie, a aplikacje czatu i programy pocztowe je ucinają. Poproś o przesłanie go ponownie jako zwykły tekst albo poproś nadawcę o wklejenie samego promptu.</translation>
    </message>
</context>
<context>
    <name>UsageBarCard</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageBarCard.cpp" line="+88"/>
        <source>Resets %1, ahead of pace</source>
        <comment>AI usage bar, used faster than even use</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Odnowienie limitu: %1, zużycie szybsze niż zakładane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resets %1</source>
        <comment>AI usage bar, when the limit resets</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>Odnowienie limitu: %1</translation>
    </message>
</context>
<context>
    <name>UsageCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Usage/UsageCoordinator.cpp" line="+173"/>
        <source>Apple Intelligence is on.</source>
        <extracomment>AI usage, the Siri flower</extracomment>
        <translation>Apple Intelligence jest włączone.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn on Apple Intelligence in System Settings.</source>
        <translation>Włącz Apple Intelligence w Ustawieniach systemowych.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 reports status only.</source>
        <extracomment>AI usage, a service with no usage number; %1 is an AI service&apos;s name, such as Gemini</extracomment>
        <translation>%1 podaje tylko stan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not read your usage. Try again in a few minutes.</source>
        <extracomment>AI usage</extracomment>
        <translation>Nie udało się odczytać użycia. Spróbuj ponownie za kilka minut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sign in to Claude to see usage</source>
        <translation>Zaloguj się do Claude, aby zobaczyć użycie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to your ChatGPT account to see your usage.</source>
        <translation>Zaloguj się na konto ChatGPT, aby zobaczyć swoje użycie.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1% used</source>
        <extracomment>AI usage; %1 is a whole number from 0 to 100</extracomment>
        <translation>Zużyto %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% used, resets %2</source>
        <extracomment>AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)</extracomment>
        <translation>Zużyto %1%, odnowienie limitu: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Working</source>
        <extracomment>AI service status</extracomment>
        <translation>Działa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slow replies</source>
        <extracomment>AI service status, when its status page names nothing</extracomment>
        <translation>Wolne odpowiedzi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline</source>
        <extracomment>AI service status</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status unknown</source>
        <extracomment>AI service status</extracomment>
        <translation>Stan nieznany</translation>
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
        <translation>5 godzin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ActionChoices.cpp" line="+8"/>
        <source>Put it where I am typing</source>
        <translation>Wstaw tam, gdzie piszę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace what I have selected</source>
        <translation>Zastąp zaznaczenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy it to the clipboard</source>
        <translation>Skopiuj do schowka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a group of prompts</source>
        <translation>Otwórz grupę promptów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a link</source>
        <translation>Otwórz link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an app</source>
        <translation>Otwórz aplikację</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run a Shortcut (on your other computers only)</source>
        <extracomment>Editor&apos;s action choice, shown only for a vanel made on another computer whose action runs a Shortcut there; nothing runs it on Linux</extracomment>
        <translation>Uruchom skrót (tylko na innych Twoich komputerach)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ask AI, and put its answer where I am typing</source>
        <translation>Zapytaj AI i wstaw odpowiedź tam, gdzie piszę</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ApplicationChooser.cpp" line="+30"/>
        <source>Choose App</source>
        <comment>Title</comment>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose</source>
        <comment>Button</comment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ImproveSection.cpp" line="+56"/>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="+124"/>
        <source>Improve</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Ulepsz</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Improving…</source>
        <translation>Ulepszanie…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Zastąp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as New</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Zapisz jako nowy</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Try Again</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy Request</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Kopiuj prośbę</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use This</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>Użyj tego</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/InstructionField.cpp" line="+148"/>
        <source>Read from the document each time this vanel runs, so change the words there.</source>
        <translation>Treść jest odczytywana z dokumentu przy każdym uruchomieniu tego vanela, więc zmieniaj ją tam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Another...</source>
        <comment>Button</comment>
        <translation>Wybierz inny...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type It Here Instead</source>
        <comment>Button</comment>
        <translation>Wpisz tutaj</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Use a Document Instead...</source>
        <comment>Button</comment>
        <translation>Użyj dokumentu...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Works with Word, RTF, OpenDocument, Markdown or plain text.</source>
        <translation>Działa z plikami Word, RTF, OpenDocument, Markdown i zwykłym tekstem.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ResizeStrip.cpp" line="+16"/>
        <source>Drag to make the box taller</source>
        <translation>Przeciągnij, aby powiększyć pole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resize the instruction box</source>
        <translation>Zmień rozmiar pola polecenia</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="-15"/>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside it</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instruction</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What happens</source>
        <translation>Co się dzieje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Research</source>
        <translation>Zbadaj</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Press Return after it goes in</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Naciśnij Enter po wstawieniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a chat box where Return sends. Your prompt goes in and is sent.</source>
        <extracomment>Explains the option &quot;Press Return after it goes in&quot;</extracomment>
        <translation>Dla czatu, w którym Enter wysyła. Prompt zostanie wstawiony i wysłany.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type instead of paste</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>Wpisuj zamiast wklejać</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types the words key by key, so slash commands like /review work in Claude, ChatGPT, Cursor and Slack.</source>
        <extracomment>Explains the option &quot;Type instead of paste&quot;; the app names are brand names</extracomment>
        <translation>Wpisuje tekst klawisz po klawiszu, więc polecenia z ukośnikiem, takie jak /review, działają w Claude, ChatGPT, Cursor i Slack.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On your flower</source>
        <translation>Na Twoim kwiatku</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>this group</source>
        <comment>Fallback name for a group with no name yet</comment>
        <translation>ta grupa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A group holds other prompts. To put one inside it, edit that prompt and choose %1 under Group.</source>
        <extracomment>Editor of a group; %1 is the group&apos;s name, &quot;Group&quot; the title of the editor&apos;s group picker</extracomment>
        <translation>Grupa zawiera inne prompty. Aby umieścić w niej prompt, edytuj go i wybierz %1 w polu Grupa.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/TemplateVariableChips.cpp" line="+8"/>
        <source>What you have selected</source>
        <translation>To, co zaznaczono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you last copied</source>
        <translation>To, co ostatnio skopiowano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app you are in</source>
        <translation>Aplikacja, w której jesteś</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>Dzisiejsza data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time now</source>
        <translation>Bieżąca godzina</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+136"/>
        <source>What replaces your selection</source>
        <translation>Co zastąpi zaznaczenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets copied</source>
        <translation>Co zostanie skopiowane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets sent to AI</source>
        <translation>Co zostanie wysłane do AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets inserted</source>
        <translation>Co zostanie wstawione</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the text you had selected</source>
        <translation>tekst, który był zaznaczony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whatever you last copied</source>
        <translation>to, co ostatnio skopiowano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix the instruction above to see this.</source>
        <translation>Popraw polecenie powyżej, aby to zobaczyć.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing yet.</source>
        <comment>Preview when the prompt renders to nothing</comment>
        <translation>Jeszcze nic.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln znak</numerusform>
            <numerusform>%Ln znaki</numerusform>
            <numerusform>%Ln znaków</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorView.cpp" line="+92"/>
        <source>Delete</source>
        <comment>Button</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Vanel</source>
        <comment>Button</comment>
        <translation>Dodaj vanel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Button</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/WorkflowTargetField.cpp" line="+59"/>
        <source>Put {{selection}} where what you selected should go in the link.</source>
        <translation>Wstaw {{selection}} w miejscu linku, gdzie ma trafić zaznaczony tekst.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose App…</source>
        <comment>Button</comment>
        <translation>Wybierz aplikację…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Shortcut&apos;s name</source>
        <translation>Nazwa skrótu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shortcuts have no counterpart on Linux. The name is kept as it is for your other computers.</source>
        <translation>Skróty nie mają odpowiednika w systemie Linux. Nazwa zostaje zachowana bez zmian dla Twoich innych komputerów.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No app chosen yet</source>
        <comment>Workflow editor</comment>
        <translation>Nie wybrano jeszcze aplikacji</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/VanelEditor/VanelEditorWindowController.cpp" line="+36"/>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add an AI key in Settings, AI to use your own key.</source>
        <comment>Error message</comment>
        <translation>Dodaj klucz AI w Ustawieniach › AI, aby używać własnego klucza.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save your changes to this vanel before Orvalin quits?</source>
        <translation>Zapisać zmiany w tym vanelu przed zamknięciem Orvalin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes you don&apos;t save are lost.</source>
        <translation>Niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Alert button</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Save</source>
        <comment>Alert button</comment>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <comment>Alert button</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Edit %1</source>
        <comment>Title</comment>
        <extracomment>Window title; %1 is the vanel&apos;s name</extracomment>
        <translation>Edytuj %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Vanel</source>
        <comment>Title</comment>
        <translation>Nowy vanel</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Choose a Document</source>
        <comment>Title</comment>
        <translation>Wybierz dokument</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+32"/>
        <source>Your vanel was not saved</source>
        <comment>Title of the alert shown when the store could not write the vanel</comment>
        <translation>Twój vanel nie został zapisany</translation>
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
        <translation>%1 (ulepszony)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Keep at least one vanel</source>
        <translation>Zostaw co najmniej jeden vanel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your flower needs a vanel on it to click.</source>
        <translation>Na kwiatku musi być vanel do kliknięcia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your vanel was not deleted</source>
        <comment>Title of the alert shown when the store could not delete the vanel</comment>
        <translation>Twój vanel nie został usunięty</translation>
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
        <translation>Ikona i tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Only</source>
        <comment>Vanel label setting</comment>
        <translation>Tylko tekst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icon Only</source>
        <comment>Vanel label setting</comment>
        <translation>Tylko ikona</translation>
    </message>
</context>
<context>
    <name>VanelList</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/VanelList.cpp" line="+128"/>
        <source>Copied to your clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Udostępnij %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Clipboard on your flower</source>
        <translation>Pokazuj schowek na kwiatku</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit this vanel</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Edytuj ten vanel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit %1</source>
        <translation>Edytuj %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show %1 on your flower</source>
        <extracomment>Switch&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>Pokazuj %1 na kwiatku</translation>
    </message>
</context>
<context>
    <name>VanelStyleSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/VanelStyleSection.cpp" line="+56"/>
        <source>Vanel labels</source>
        <translation>Etykiety vaneli</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show a preview when the pointer rests on a vanel</source>
        <translation>Pokazuj podgląd, gdy wskaźnik zatrzyma się na vanelu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanel color</source>
        <translation>Kolor vaneli</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
</context>
<context>
    <name>VoiceCommandLine</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-5"/>
        <source>No prompt is called &quot;%1&quot;; orvalin --list-prompts shows their names.</source>
        <comment>Command line; keep &quot;orvalin --list-prompts&quot; as it is</comment>
        <extracomment>Command line; %1 is the name the user typed; keep &quot;orvalin --list-prompts&quot; as it is</extracomment>
        <translation>Żaden prompt nie nazywa się „%1”; orvalin --list-prompts pokazuje ich nazwy.</translation>
    </message>
</context>
<context>
    <name>VoiceRequests</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/VoiceRequests.cpp" line="+39"/>
        <source>Open Orvalin and pick a prompt.</source>
        <translation>Otwórz Orvalin i wybierz prompt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvalin is locked: your password was not given.</source>
        <translation>Orvalin jest zablokowany: nie podano hasła.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orvalin could not read %1 in %2, so it cannot tell which prompts there are.</source>
        <extracomment>%1 is one or more file names, %2 the folder that holds them</extracomment>
        <translation>Orvalin nie mógł odczytać %1 w %2, więc nie wie, jakie prompty istnieją.</translation>
    </message>
</context>
<context>
    <name>WalkthroughSample</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/WalkthroughSample.cpp" line="+17"/>
        <source>Summarize</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Podsumuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summarize this in one sentence.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Podsumuj to w jednym zdaniu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The launch is now Thursday, so finish the review and the store pictures by Wednesday at noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Premiera jest teraz w czwartek, więc dokończcie przegląd i zdjęcia do sklepu do środy do południa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shorten</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Skróć</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make this shorter.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Skróć to.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Launch moves to Thursday. Tasks due Wednesday noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Premiera w czwartek. Zadania do środy do południa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendlier</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Przyjaźniej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewrite this to sound warmer.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Przeredaguj to tak, żeby brzmiało cieplej.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hi everyone! Quick update: we are launching Thursday now. One more review and a last look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at noon!</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>Cześć wszystkim! Szybka aktualizacja: premiera jest teraz w czwartek. Jeszcze jeden przegląd i ostatni rzut oka na zdjęcia do sklepu, i gotowe. Dzięki za domknięcie wszystkiego do środy do południa!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To-do list</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>Lista zadań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn this into a to-do list.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>Zamień to na listę zadań.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Finish the build review
2. Check the store pictures
3. Wrap up your tasks by Wednesday noon</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>1. Dokończ przegląd wersji
2. Sprawdź zdjęcia do sklepu
3. Zamknij swoje zadania do środy do południa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need a final check. Please finish your tasks by Wednesday at noon.</source>
        <comment>Walkthrough Try it: the sample note a vanel is applied to</comment>
        <translation>Cześć wszystkim, premiera przesuwa się na czwartek. Wersja wymaga jeszcze jednego przeglądu, a zdjęcia do sklepu ostatniego sprawdzenia. Dokończcie swoje zadania do środy do południa.</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <location filename="../Platform/Wayland/WaylandConnection.cpp" line="+31"/>
        <source>the flower cannot float above other windows on every workspace</source>
        <translation>kwiatek nie może unosić się nad innymi oknami na każdym obszarze roboczym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text cannot be typed or pasted into other apps</source>
        <translation>nie można wpisywać ani wklejać tekstu w innych aplikacjach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the clipboard history, the selection and giving back your clipboard after a paste do not work</source>
        <translation>historia schowka, zaznaczenie i przywracanie schowka po wklejeniu nie działają</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app in front is unknown, so every app gets the default board</source>
        <translation>aplikacja na pierwszym planie jest nieznana, więc każda aplikacja dostaje domyślny zestaw vaneli</translation>
    </message>
</context>
<context>
    <name>WaylandDesktop</name>
    <message>
        <location filename="../Platform/Wayland/WaylandDesktop.cpp" line="+80"/>
        <source>This compositor</source>
        <comment>Shown to the customer</comment>
        <translation>Ten kompozytor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be reached: typing, the clipboard and the app in front do not work.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the compositor&apos;s name, such as sway</extracomment>
        <translation>%1 jest nieosiągalny: wpisywanie, schowek i aplikacja na pierwszym planie nie działają.</translation>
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
        <translation>Otwórz kwiatek</translation>
    </message>
</context>
<context>
    <name>WhatsNewView</name>
    <message>
        <location filename="../OrvalinUI/WhatsNewView/WhatsNewView.cpp" line="+119"/>
        <source>What&apos;s New</source>
        <translation>Co nowego</translation>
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
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>WhatsNewWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/WhatsNewWindowController.cpp" line="+114"/>
        <source>What&apos;s New</source>
        <comment>Title</comment>
        <extracomment>Title</extracomment>
        <translation>Co nowego</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AISignInWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/AISignInWindowController.cpp" line="+72"/>
        <source>Sign in to Claude</source>
        <comment>Window title</comment>
        <translation>התחברות ל-Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <comment>Window title</comment>
        <translation>התחברות ל-ChatGPT</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>AITab</name>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AIServicePage.cpp" line="+43"/>
        <source>On your %1</source>
        <comment>AI page: this AI&apos;s usage shows on the app&apos;s own flower. The value is a flower name.</comment>
        <translation>על הפרח שלך, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Usage</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sign Out</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign In</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to Claude</source>
        <translation>התחברות ל-Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in to ChatGPT</source>
        <translation>התחברות ל-ChatGPT</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>Show in the panel</source>
        <comment>AI page: switch that puts this AI&apos;s usage flower in the desktop&apos;s panel</comment>
        <translation>הצגה בלוח המערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower</source>
        <translation>פרח</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Limit</source>
        <translation>מגבלה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 hours</source>
        <translation>5 שעות</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whichever is higher</source>
        <translation>הגבוה מביניהם</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status dot</source>
        <translation>נקודת מצב</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your prompts in Claude Desktop</source>
        <translation>הפרומפטים שלך ב-Claude Desktop</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="+296"/>
        <location line="+3"/>
        <source>Added</source>
        <translation>נוסף</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-3"/>
        <location line="+3"/>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts in Codex</source>
        <translation>הפרומפטים שלך ב-Codex</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Command</source>
        <translation>העתקת הפקודה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITab.cpp" line="-202"/>
        <source>%1 shows usage for</source>
        <comment>AI tab: which AI the app&apos;s own flower drains for. The value is a flower name.</comment>
        <translation>%1 מציג שימוש עבור</translation>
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
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your AI</source>
        <translation>ה-AI שלך</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your panel</source>
        <comment>AI tab: caption over the flowers as the desktop&apos;s panel shows them</comment>
        <translation>לוח המערכת שלך</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Down, what&apos;s left</source>
        <translation>יורד, מה שנשאר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up, what&apos;s used</source>
        <translation>עולה, מה שנוצל</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count</source>
        <translation>ספירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same on all my devices</source>
        <translation>זהה בכל המכשירים שלי</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Ask your AI to add Orvalin</source>
        <comment>AI tab row</comment>
        <translation>לבקש מה-AI שלך להוסיף את Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Request</source>
        <translation>העתקת הבקשה</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Set up</source>
        <translation>הגדרה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabState.cpp" line="+48"/>
        <source>Usage</source>
        <comment>AI tab row part</comment>
        <translation>שימוש</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <comment>AI tab row part</comment>
        <translation>מצב</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ask AI</source>
        <comment>AI tab row part</comment>
        <translation>לשאול את ה-AI</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AskAISection.cpp" line="+35"/>
        <source>Ask AI</source>
        <translation>לשאול את ה-AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An Ask AI vanel sends your selection to your AI and types the answer for you.</source>
        <translation>ונל מסוג &quot;לשאול את ה-AI&quot; שולח את הטקסט שבחרת ל-AI שלך ומקליד את התשובה בשבילך.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <source>Key</source>
        <translation>מפתח</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Paste your %1 key</source>
        <comment>Secure field placeholder</comment>
        <extracomment>Placeholder of the key field; %1 is the AI provider&apos;s name, such as Anthropic or OpenAI</extracomment>
        <translation>יש להדביק את מפתח ה-%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Key</source>
        <translation>שמירת המפתח</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use for Ask AI vanels</source>
        <translation>שימוש בוונלים מסוג &quot;לשאול את ה-AI&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Model</source>
        <translation>מודל</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/AI/AITabBlocks.cpp" line="+173"/>
        <source>Its entry starts %1, which no longer runs. Set it up again.</source>
        <comment>AI tab, under an AI app whose entry for Orvalin names a program that was moved or removed; %1 is that program&apos;s path</comment>
        <translation>הרשומה שלו מפעילה את %1, שכבר לא פועל. צריך להגדיר אותה מחדש.</translation>
    </message>
</context>
<context>
    <name>AccountCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinator.cpp" line="+74"/>
        <source>This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign in again next time. %1</source>
        <extracomment>Shown when the sign-in could not be saved on this computer; %1 says why</extracomment>
        <translation>לא ניתן היה לשמור את הכניסה הזו, ולכן היא תקפה רק עד ש-Orvalin ייסגר, ובפעם הבאה יהיה צורך להיכנס שוב. %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The code did not send. Check the address, or try again in a minute.</source>
        <extracomment>Message when the sign in code email failed to send</extracomment>
        <translation>הקוד לא נשלח. כדאי לבדוק את הכתובת או לנסות שוב בעוד דקה.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Something went wrong. Try again.</source>
        <extracomment>Shown when Sign in with Apple did not finish</extracomment>
        <translation>משהו השתבש. כדאי לנסות שוב.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We could not reach %1. Try again in a minute.</source>
        <extracomment>Shown when a sign in could not start; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>לא הצלחנו להגיע אל %1. כדאי לנסות שוב בעוד דקה.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish signing in, then come back here.</source>
        <extracomment>Shown while somebody signs in with Apple, Google or Microsoft on a phone</extracomment>
        <translation>יש לסיים את ההתחברות ואז לחזור לכאן.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>That sign in timed out. Try again.</source>
        <extracomment>Shown when a browser sign in was not finished in five minutes</extracomment>
        <translation>זמן ההתחברות פג. כדאי לנסות שוב.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorPairing.cpp" line="+18"/>
        <source>That QR code did not work. Show a new one and scan it again.</source>
        <extracomment>Message when a scanned QR code could not be read</extracomment>
        <translation>קוד ה-QR הזה לא עבד. יש להציג קוד חדש ולסרוק אותו שוב.</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Unlocked. Your synced prompts are here.</source>
        <extracomment>Message after this device unlocks its synced prompts</extracomment>
        <translation>הנעילה בוטלה. הפרומפטים המסונכרנים שלך כאן.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>That is not a Orvalin QR code.</source>
        <extracomment>Message when a scanned QR code is not one of this app&apos;s own</extracomment>
        <translation>זה לא קוד QR של Orvalin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sign in on this phone first, then scan the code again.</source>
        <extracomment>Message when a signed out phone scans a Orvalin QR code</extracomment>
        <translation>יש להתחבר קודם בטלפון הזה ואז לסרוק את הקוד שוב.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sent. The other device signs in to your account in a moment.</source>
        <extracomment>Message after a phone signs another device in with a QR code</extracomment>
        <translation>נשלח. המכשיר השני יתחבר לחשבון שלך בעוד רגע.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scan this with a device that is already set up.</source>
        <extracomment>Message when a device with no recovery code scans a QR code meant to add a new device</extracomment>
        <translation>יש לסרוק את זה במכשיר שכבר הוגדר.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent. The other device unlocks in a moment.</source>
        <extracomment>Message after sending the recovery code to another device</extracomment>
        <translation>נשלח. נעילת המכשיר השני תבוטל בעוד רגע.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorSession.cpp" line="+67"/>
        <source>You were signed out. Sign in again to carry on.</source>
        <extracomment>Message when the server has signed this device out</extracomment>
        <translation>נותקת מהחשבון. יש להתחבר שוב כדי להמשיך.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Account/AccountCoordinatorUnlock.cpp" line="+59"/>
        <source>A recovery code is 26 characters. Check it and try again.</source>
        <extracomment>Message when a typed recovery code is the wrong length</extracomment>
        <translation>קוד שחזור מכיל 26 תווים. כדאי לבדוק אותו ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The two passcodes are different. Type the same one twice.</source>
        <extracomment>Message when the two passcode fields do not match</extracomment>
        <translation>שני קודי הגישה שונים. יש להקליד את אותו קוד פעמיים.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Passcode saved. Type it on your other devices to unlock your prompts.</source>
        <extracomment>Message after a passcode is saved</extracomment>
        <translation>קוד הגישה נשמר. יש להקליד אותו במכשירים האחרים שלך כדי לבטל את נעילת הפרומפטים.</translation>
    </message>
</context>
<context>
    <name>AccountService</name>
    <message>
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+17"/>
        <source>That code is not right.</source>
        <translation>הקוד הזה שגוי.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That code is not right. 1 more try.</source>
        <translation>הקוד הזה שגוי. נשאר עוד ניסיון אחד.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>הקוד הזה שגוי. נשאר עוד ניסיון אחד.</numerusform>
            <numerusform>הקוד הזה שגוי. נשארו עוד %n ניסיונות.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many tries with this address. Try again in 1 minute.</source>
        <translation>יותר מדי ניסיונות עם הכתובת הזו. אפשר לנסות שוב בעוד דקה.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>יותר מדי ניסיונות עם הכתובת הזו. אפשר לנסות שוב בעוד דקה.</numerusform>
            <numerusform>יותר מדי ניסיונות עם הכתובת הזו. אפשר לנסות שוב בעוד %n דקות.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That passcode is not right. 1 more try before it is erased.</source>
        <translation>קוד הגישה הזה שגוי. נשאר עוד ניסיון אחד לפני שהוא יימחק.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>קוד הגישה הזה שגוי. נשאר עוד ניסיון אחד לפני שהוא יימחק.</numerusform>
            <numerusform>קוד הגישה הזה שגוי. נשארו עוד %n ניסיונות לפני שהוא יימחק.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We could not reach %1.</source>
        <extracomment>%1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>לא הצלחנו להגיע אל %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An email address needs an @ and a dot, like %1.</source>
        <extracomment>%1 is an example address, name@example.com</extracomment>
        <translation>כתובת אימייל צריכה לכלול @ ונקודה, למשל %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That code no longer works. Tap Resend code for a new one.</source>
        <translation>הקוד הזה כבר לא תקף. יש ללחוץ על &quot;שליחת הקוד מחדש&quot; כדי לקבל קוד חדש.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <translation>נותקת מהחשבון. יש להתחבר שוב כדי להמשיך.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <translation>משהו השתבש אצלנו. כדאי לנסות שוב בעוד דקה.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>A passcode is 4 to 6 digits.</source>
        <translation>קוד גישה מכיל 4 עד 6 ספרות.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>הוקלדו יותר מדי קודי גישה שגויים, ולכן הוא נמחק. אפשר להשתמש בקוד השחזור או לסרוק קוד QR ממכשיר שכבר הוגדר.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This account has no passcode. Use your recovery code, or scan a QR code from a device that is set up.</source>
        <translation>לחשבון הזה אין קוד גישה. אפשר להשתמש בקוד השחזור או לסרוק קוד QR ממכשיר שכבר הוגדר.</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <location filename="../OrvalinUI/Account/AccountView.cpp" line="+224"/>
        <source>or with your email</source>
        <translation>או באמצעות האימייל שלך</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Email</source>
        <translation>אימייל</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending</source>
        <translation>בשליחה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send me a code</source>
        <translation>שליחת קוד אליי</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Signing in is a six digit code we email you.</source>
        <translation>ההתחברות היא באמצעות קוד בן שש ספרות שנשלח אליך באימייל.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your code</source>
        <translation>הקוד שלך</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type this code on the sign in page in your browser.</source>
        <translation>יש להקליד את הקוד הזה בדף ההתחברות בדפדפן.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On a phone that is already signed in, open Orvalin, go to Your account, and tap Scan a QR Code. This device signs in on its own.</source>
        <translation>בטלפון שכבר מחובר, יש לפתוח את Orvalin, לעבור אל &quot;החשבון שלך&quot; ולהקיש על &quot;סריקת קוד QR&quot;. המכשיר הזה יתחבר מעצמו.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign in with a QR Code</source>
        <translation>התחברות באמצעות קוד QR</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We sent a code to %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>שלחנו קוד אל %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="+161"/>
        <source>Checking</source>
        <translation>בבדיקה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign in</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resend code</source>
        <translation>שליחת הקוד מחדש</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use a different address</source>
        <translation>שימוש בכתובת אחרת</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>How should your other devices unlock your prompts?</source>
        <translation>איך המכשירים האחרים שלך יבטלו את נעילת הפרומפטים?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A passcode</source>
        <translation>קוד גישה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 to 6 digits, like your phone. Type it once on each new device. We keep your key locked behind it, and 10 wrong tries erase it.</source>
        <translation>4 עד 6 ספרות, כמו בטלפון. מקלידים אותו פעם אחת בכל מכשיר חדש. המפתח שלך נשמר נעול מאחוריו, ו-10 ניסיונות שגויים מוחקים אותו.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use QR Codes</source>
        <translation>שימוש בקודי QR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QR codes</source>
        <translation>קודי QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your key stays on your devices. To add one, scan a QR code from a device that is already set up.</source>
        <translation>המפתח שלך נשאר במכשירים שלך. כדי להוסיף מכשיר, יש לסרוק קוד QR ממכשיר שכבר הוגדר.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show my recovery code</source>
        <translation>הצגת קוד השחזור שלי</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-8"/>
        <source>Passcode</source>
        <translation>קוד גישה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once more</source>
        <translation>שוב</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving</source>
        <translation>בשמירה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Passcode</source>
        <translation>שמירת קוד הגישה</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. This device unlocks on its own.</source>
        <translation>בטלפון שכבר הוגדר, יש לפתוח את Orvalin, לעבור אל &quot;החשבון שלך&quot; ולהקיש על &quot;סריקת קוד QR&quot;. נעילת המכשיר הזה תבוטל מעצמה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 minutes.</source>
        <translation>במכשיר החדש, יש לפתוח את Orvalin, להתחבר ולהקיש על &quot;סריקת קוד QR&quot;. הקוד הזה תקף ל-10 דקות.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show a QR Code</source>
        <translation>הצגת קוד QR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a Device with a QR Code</source>
        <translation>הוספת מכשיר באמצעות קוד QR</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="+71"/>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewRecovery.cpp" line="-42"/>
        <source>Write this down before you close this.</source>
        <translation>כדאי לרשום את זה לפני הסגירה.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your prompts are encrypted with this code before they leave this device. Only this code can unlock them, so if you lose it, your synced prompts are gone for good.</source>
        <translation>הפרומפטים שלך מוצפנים בקוד הזה לפני שהם יוצאים מהמכשיר. רק הקוד הזה יכול לפתוח אותם, כך שאם הוא יאבד, הפרומפטים המסונכרנים שלך יאבדו לתמיד.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep it in a password manager.</source>
        <translation>כדאי לשמור אותו במנהל סיסמאות.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have written it down</source>
        <translation>רשמתי אותו</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Account/AccountViewSignedIn.cpp" line="-123"/>
        <source>Signed in as %1.</source>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>החשבון המחובר: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sign out</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete my account</source>
        <translation>מחיקת החשבון שלי</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sign out keeps your prompts on this device. Delete my account deletes your account and the synced copy of your prompts.</source>
        <translation>התנתקות משאירה את הפרומפטים שלך במכשיר הזה. &quot;מחיקת החשבון שלי&quot; מוחקת את החשבון ואת העותק המסונכרן של הפרומפטים.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Syncing %1%</source>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>בסנכרון %1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Not synced yet.</source>
        <comment>Status line</comment>
        <translation>עדיין לא סונכרן.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing</source>
        <translation>בסנכרון</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sync now</source>
        <translation>סנכרון עכשיו</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your other devices unlock with your passcode.</source>
        <translation>המכשירים האחרים שלך מבטלים את הנעילה בעזרת קוד הגישה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set a passcode so your other devices can unlock.</source>
        <translation>כדאי להגדיר קוד גישה כדי שהמכשירים האחרים שלך יוכלו לבטל את הנעילה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change Passcode</source>
        <translation>שינוי קוד הגישה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set a Passcode</source>
        <translation>הגדרת קוד גישה</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enter your passcode to see your synced prompts here.</source>
        <translation>יש להזין את קוד הגישה כדי לראות כאן את הפרומפטים המסונכרנים.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Unlock</source>
        <translation>ביטול נעילה</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Use your recovery code instead</source>
        <translation>שימוש בקוד השחזור במקום</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter your recovery code to see your synced prompts here.</source>
        <translation>יש להזין את קוד השחזור כדי לראות כאן את הפרומפטים המסונכרנים.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recovery code</source>
        <translation>קוד שחזור</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your recovery code was shown when you first signed in.</source>
        <translation>קוד השחזור הוצג כשהתחברת בפעם הראשונה.</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppAppearance.cpp" line="+9"/>
        <source>Match System</source>
        <comment>Appearance setting</comment>
        <translation>לפי המערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <comment>Appearance setting</comment>
        <translation>בהיר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <comment>Appearance setting</comment>
        <translation>כהה</translation>
    </message>
</context>
<context>
    <name>AppBusCall</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="+19"/>
        <source>Orvalin is not running, or did not answer (%1).</source>
        <comment>Command line; %1 is the system&apos;s own error message</comment>
        <translation>‏Orvalin לא פועל, או שלא ענה (%1).</translation>
    </message>
</context>
<context>
    <name>AppCommand</name>
    <message>
        <location line="+12"/>
        <source>orvalin: cannot start the app&apos;s program %1: %2</source>
        <comment>Printed by the orvalin command when the program it starts is missing or refused; %1 is its path, %2 the system&apos;s reason</comment>
        <translation>orvalin: לא ניתן להפעיל את תוכנית האפליקציה %1: %2</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/AppDelegateFlower.cpp" line="+131"/>
        <source>Your vanels could not be read from %1.</source>
        <extracomment>Shown on the flower; %1 is one or more file names, such as vanels.json</extracomment>
        <translation>לא ניתן היה לקרוא את הוונלים שלך מ-%1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Orvalin&apos;s shortcut does not work</source>
        <comment>Notification title</comment>
        <translation>קיצור המקשים של Orvalin לא עובד</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Startup/AppDelegate.cpp" line="+118"/>
        <source>Your sign-in was not saved</source>
        <extracomment>Title of the notice shown when the sign-in could not be kept</extracomment>
        <translation>הכניסה שלך לא נשמרה</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your change was not saved</source>
        <extracomment>Title of the notice shown when a change made from the flower or the tray menu could not be written</extracomment>
        <translation>השינוי שלך לא נשמר</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Your desktop asks whether Orvalin may type</source>
        <comment>Notification title</comment>
        <translation>שולחן העבודה שואל אם Orvalin רשאי להקליד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types the prompts you choose into your apps.</source>
        <comment>Notification text, while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>הוא שואל בכל הפעלה של Orvalin: הוא לא יכול לשמור את התשובה שלך. יש לאשר, ו־Orvalin יקליד את הפרומפטים שבחרת באפליקציות שלך.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The language was not changed</source>
        <comment>Notice title</comment>
        <translation>השפה לא שונתה</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Until it is mended or replaced, what it holds is not shown.</source>
        <translation>עד שהוא יתוקן או יוחלף, התוכן שלו לא מוצג.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new “%1” has been written in its place.</source>
        <translation>נכתב &quot;%1&quot; חדש במקומו.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A store file could not be read</source>
        <translation>לא ניתן היה לקרוא קובץ אחסון</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvalin could not read “%1” in %2 and kept a copy of it as “%3”. Nothing in the copy was changed.</source>
        <extracomment>%1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside</extracomment>
        <translation>‏Orvalin לא הצליח לקרוא את &quot;%1&quot; ב-%2 ושמר עותק שלו בשם &quot;%3&quot;. שום דבר בעותק לא שונה.</translation>
    </message>
</context>
<context>
    <name>AppIconChoice</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/AppIconChoice.cpp" line="+10"/>
        <source>Your flower</source>
        <comment>Dock icon choice</comment>
        <translation>הפרח שלך</translation>
    </message>
</context>
<context>
    <name>AppsTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppNameField.cpp" line="+13"/>
        <source>Name</source>
        <extracomment>Placeholder of the name field of an app on the Apps page</extracomment>
        <translation>שם</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Settings/Apps/AppsTab.cpp" line="+51"/>
        <source>Add to my vanels</source>
        <translation>הוספה לוונלים שלי</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Only these vanels</source>
        <translation>רק הוונלים האלה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In every app</source>
        <translation>בכל אפליקציה</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add App</source>
        <translation>הוספת אפליקציה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your apps</source>
        <extracomment>Section title of the Apps page, shown upper-case</extracomment>
        <translation>האפליקציות שלך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vanels for one app. When that app is in front, its vanels are on your flower.</source>
        <translation>ונלים לאפליקציה אחת. כשהאפליקציה הזו בחזית, הוונלים שלה מופיעים על הפרח שלך.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No apps yet.</source>
        <translation>עדיין אין אפליקציות.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>These vanels are on your flower in every app.</source>
        <translation>הוונלים האלה מופיעים על הפרח שלך בכל אפליקציה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1, your flower shows only these vanels.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>ב-%1, הפרח שלך מציג רק את הוונלים האלה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In %1, these vanels join your usual ones.</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>ב-%1, הוונלים האלה מצטרפים לוונלים הרגילים שלך.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Delete %1</source>
        <translation>מחיקת %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose App…</source>
        <translation>בחירת אפליקציה…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For %1</source>
        <extracomment>%1 is an app&apos;s name, such as Firefox</extracomment>
        <translation>עבור %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change App…</source>
        <translation>החלפת אפליקציה…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VANELS FOR THIS APP</source>
        <extracomment>Heading above the vanels of one app on the Apps page</extracomment>
        <translation>ונלים לאפליקציה הזו</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None yet.</source>
        <translation>עדיין אין.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add Vanel</source>
        <translation>הוספת ונל</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Edit %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>עריכת %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Where these vanels show</source>
        <translation>איפה הוונלים האלה מופיעים</translation>
    </message>
</context>
<context>
    <name>ArrangeSheet</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/ArrangeSheet.cpp" line="+159"/>
        <source>Arrange your vanels</source>
        <comment>Sheet title</comment>
        <translation>סידור הוונלים שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag a vanel up or down. The first is at the top of your flower and the rest go around clockwise.</source>
        <comment>Sheet note</comment>
        <translation>יש לגרור ונל למעלה או למטה. הראשון נמצא בראש הפרח, והשאר מסתדרים סביבו בכיוון השעון.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>סיום</translation>
    </message>
</context>
<context>
    <name>BiometricLock</name>
    <message>
        <location filename="../OrvalinServices/Lock/BiometricLock.cpp" line="+9"/>
        <source>This device has no biometrics or passcode set up.</source>
        <comment>Shown to the customer</comment>
        <translation>במכשיר הזה לא הוגדרו זיהוי ביומטרי או קוד גישה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not verify it was you.</source>
        <comment>Shown to the customer</comment>
        <translation>לא ניתן היה לאמת את זהותך.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>הסיסמה שלך</translation>
    </message>
</context>
<context>
    <name>BuiltInAI</name>
    <message>
        <location filename="../OrvalinServices/AI/BuiltInAI.cpp" line="+51"/>
        <source>Improve needs an AI built into this computer. Copy the request instead.</source>
        <comment>Error message</comment>
        <translation>שיפור דורש AI מובנה במחשב הזה. אפשר להעתיק את הבקשה במקום.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The built-in AI did not answer. Try again shortly.</source>
        <comment>Error message</comment>
        <translation>ה-AI המובנה לא ענה. כדאי לנסות שוב בקרוב.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The built-in AI sent back nothing to put in.</source>
        <comment>Error message</comment>
        <translation>ה-AI המובנה לא החזיר שום דבר להכנסה.</translation>
    </message>
</context>
<context>
    <name>ButtonSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/ButtonSection.cpp" line="+73"/>
        <source>The button stays put. Clicking it still opens your vanels.</source>
        <translation>הכפתור נשאר במקומו. לחיצה עליו עדיין פותחת את הוונלים שלך.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the button anywhere on screen. It remembers where you left it.</source>
        <translation>אפשר לגרור את הכפתור לכל מקום במסך. הוא זוכר איפה השארת אותו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Opacity</source>
        <translation>אטימות</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Lock the button in place</source>
        <translation>נעילת הכפתור במקומו</translation>
    </message>
</context>
<context>
    <name>ClaudeDesktopConfigFile</name>
    <message>
        <location filename="../OrvalinCore/MCP/ClaudeDesktopConfigFile.cpp" line="+26"/>
        <source>The settings file is too large.</source>
        <translation>קובץ ההגדרות גדול מדי.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The settings folder cannot be made.</source>
        <translation>לא ניתן ליצור את תיקיית ההגדרות.</translation>
    </message>
</context>
<context>
    <name>ClipboardTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Clipboard/ClipboardTab.cpp" line="+66"/>
        <source>Your vanels show the newest %1. All %2 are listed here.</source>
        <extracomment>Clipboard history; %1 and %2 are numbers of copies (%1 the few shown on the flower, %2 all that are kept)</extracomment>
        <translation>הוונלים שלך מציגים את %1 האחרונים. כל ה-%2 מופיעים כאן.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your desktop shows Orvalin the clipboard only while one of its windows is active: what you copy in other apps does not reach the history.</source>
        <extracomment>Clipboard history, where the desktop (GNOME without its X11 server, for one) shows the clipboard only to the app in front</extracomment>
        <translation>שולחן העבודה שלך מראה ל־Orvalin את הלוח רק כשאחד מחלונותיו פעיל: מה שמעתיקים באפליקציות אחרות לא מגיע להיסטוריה.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing copied yet. Copy something and it shows up here.</source>
        <translation>עדיין לא הועתק דבר. מה שיועתק יופיע כאן.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>ניקוי הכול</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clipboard history</source>
        <translation>היסטוריית הלוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you copy, ready to pick from your vanels or copy again from here. Kept in memory only and forgotten when you quit.</source>
        <translation>מה שהעתקת, מוכן לבחירה מהוונלים או להעתקה חוזרת מכאן. נשמר בזיכרון בלבד ונשכח ביציאה.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keep what I copy</source>
        <translation>שמירת מה שמועתק</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Keep the last</source>
        <translation>שמירת</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copies</source>
        <translation>ההעתקות האחרונות</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Remove from the history</source>
        <translation>הסרה מההיסטוריה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove %1</source>
        <extracomment>Button&apos;s spoken name; %1 is the start of a copied text</extracomment>
        <translation>הסרת %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Also copy what a vanel inserts</source>
        <translation>להעתיק גם את מה שוונל מכניס</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Leaves it one paste away if it lands in the wrong window. It replaces whatever you had copied.</source>
        <extracomment>Shown in the interface</extracomment>
        <translation>כך זה במרחק הדבקה אחת אם הטקסט נחת בחלון הלא נכון. זה מחליף את מה שהעתקת קודם.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When a vanel inserts</source>
        <translation>כשוונל מכניס</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
</context>
<context>
    <name>ConflictWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/ConflictWindowController.cpp" line="+40"/>
        <source>Sync</source>
        <extracomment>Title of the window that asks sync&apos;s questions</extracomment>
        <translation>סנכרון</translation>
    </message>
</context>
<context>
    <name>CrashReportMode</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportMode.cpp" line="+17"/>
        <source>Send a Report?</source>
        <comment>Window title</comment>
        <translation>לשלוח דוח?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Window title</comment>
        <translation>דיווח על באג</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Window title</comment>
        <translation>בקשת תכונה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send a report?</source>
        <comment>Heading</comment>
        <translation>לשלוח דוח?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug</source>
        <comment>Heading</comment>
        <translation>דיווח על באג</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request</source>
        <comment>Heading</comment>
        <translation>בקשת תכונה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Orvalin closed unexpectedly last time. Send a report and we can fix the problem.</source>
        <comment>Subtitle</comment>
        <translation>‏Orvalin נסגר באופן לא צפוי בפעם הקודמת. שליחת דוח תעזור לנו לתקן את הבעיה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tell us what happened. Your report comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>אפשר לספר לנו מה קרה. הדוח מגיע ישירות אלינו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tell us what you would like to see. Your idea comes straight to us.</source>
        <comment>Subtitle</comment>
        <translation>אפשר לספר לנו מה היית רוצה לראות. הרעיון מגיע ישירות אלינו.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What were you doing? (optional)</source>
        <comment>Text box label</comment>
        <translation>מה עשית? (אופציונלי)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What happened?</source>
        <comment>Text box label</comment>
        <translation>מה קרה?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What should Orvalin do?</source>
        <comment>Text box label</comment>
        <translation>מה Orvalin צריך לעשות?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thanks. Your report is on its way.</source>
        <comment>Sent message</comment>
        <translation>תודה. הדוח שלך בדרך.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thanks. It&apos;s on its way.</source>
        <comment>Sent message</comment>
        <translation>תודה. זה בדרך.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t Send</source>
        <comment>Button</comment>
        <translation>לא לשלוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>CrashReportService</name>
    <message>
        <location filename="../OrvalinServices/Reports/CrashReportService.cpp" line="+13"/>
        <source>That did not send. Check your connection and try again.</source>
        <comment>Crash report window, after sending failed</comment>
        <translation>השליחה נכשלה. כדאי לבדוק את החיבור ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>CrashReportView</name>
    <message>
        <location filename="../OrvalinUI/CrashReportView/CrashReportView.cpp" line="+132"/>
        <source>Email, if you&apos;d like a reply</source>
        <comment>Placeholder of the reply address</comment>
        <translation>אימייל, אם ברצונך לקבל תשובה</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>See what is sent</source>
        <comment>Disclosure title</comment>
        <translation>הצגת מה שנשלח</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Add a screenshot</source>
        <comment>Button</comment>
        <translation>הוספת צילום מסך</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Screenshot added</source>
        <comment>Label beside the picked screenshot</comment>
        <translation>צילום המסך נוסף</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <comment>Button</comment>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Send</source>
        <comment>Button</comment>
        <translation>שליחה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sending…</source>
        <comment>Shown while the report is sent</comment>
        <translation>בשליחה…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>סיום</translation>
    </message>
</context>
<context>
    <name>CrashReportWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/CrashReportWindowController.cpp" line="+25"/>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <comment>File dialog filter</comment>
        <translation>תמונות (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>That image could not be used</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>לא ניתן היה להשתמש בתמונה הזו</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try a smaller picture, or a PNG or JPEG screenshot.</source>
        <comment>Alert body</comment>
        <translation>כדאי לנסות תמונה קטנה יותר, או צילום מסך בפורמט PNG או JPEG.</translation>
    </message>
</context>
<context>
    <name>DesignPreview</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignPreview.cpp" line="+28"/>
        <source>A preview of your vanels</source>
        <extracomment>Accessibility label of the ring preview on the Design page</extracomment>
        <translation>תצוגה מקדימה של הוונלים שלך</translation>
    </message>
</context>
<context>
    <name>DesignTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/DesignTab.cpp" line="+32"/>
        <source>Your flower</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>הפרח שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vanels</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>ונלים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button</source>
        <extracomment>Section title on the Design page, shown upper-case</extracomment>
        <translation>הכפתור</translation>
    </message>
</context>
<context>
    <name>DesktopPresence</name>
    <message>
        <location filename="../OrvalinGlance/Desktop/DesktopPresence.cpp" line="+70"/>
        <source>%1: no desktop was found: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) answered.</source>
        <extracomment>Printed in a terminal when the program is started where no desktop runs; %1 is the program&apos;s name. Keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>%1: לא נמצא שולחן עבודה: לא ענה אף שרת X ‏(DISPLAY) ואף מנהל תצוגה של Wayland ‏(WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <location filename="../OrvalinServices/Documents/DocumentReadError.cpp" line="+21"/>
        <source>“%1” was linked on another computer. Link it again on this computer to use it here.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; קושר במחשב אחר. יש לקשר אותו שוב במחשב הזה כדי להשתמש בו כאן.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a regular file, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; אינו קובץ רגיל, ולכן Orvalin לא קורא אותו.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is larger than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>‏&quot;%1&quot; גדול מ-%2 MB, ולכן Orvalin לא קורא אותו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” holds more than %2 MB of text, so Orvalin does not read it.</source>
        <extracomment>%1 is a document&apos;s file name, %2 a whole number of megabytes</extracomment>
        <translation>‏&quot;%1&quot; מכיל יותר מ-%2 MB של טקסט, ולכן Orvalin לא קורא אותו.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” unpacks to more than %2 MB, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name, %2 a number of megabytes</extracomment>
        <translation>‏&quot;%1&quot; גדול מ-%2 MB לאחר חילוץ, ולכן Orvalin לא קורא אותו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is mostly formatting around very little text, so Orvalin does not read it.</source>
        <extracomment>%1 is the document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; מכיל בעיקר עיצוב סביב מעט מאוד טקסט, ולכן Orvalin לא קורא אותו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>“%1” is not a kind of document Orvalin reads. Use Markdown, plain text, Word, OpenDocument or rich text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; אינו סוג מסמך ש-Orvalin קורא. אפשר להשתמש ב-Markdown, טקסט פשוט, Word, OpenDocument או טקסט עשיר.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is in the older Word format, which Orvalin cannot read. Save it as .docx and link it again.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; שמור בפורמט Word הישן, ש-Orvalin לא יכול לקרוא. יש לשמור אותו כקובץ ‎.docx‎ ולקשר אותו שוב.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” could not be read.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>לא ניתן היה לקרוא את &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” holds no text.</source>
        <extracomment>%1 is a document&apos;s file name</extracomment>
        <translation>‏&quot;%1&quot; לא מכיל טקסט.</translation>
    </message>
</context>
<context>
    <name>ExecutionCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Execution/ExecutionCoordinator.cpp" line="+36"/>
        <source>%1 has an invalid template. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>ל-%1 יש תבנית לא תקינה. יש לערוך אותו כדי לתקן.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Your selection was left out: the app holding your clipboard did not answer.</source>
        <comment>Shown after a vanel ran without the selected text, which could not be copied without losing what the clipboard held</comment>
        <translation>הבחירה שלך הושמטה: האפליקציה שמחזיקה את הלוח לא הגיבה.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 uses an action type this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 משתמש בסוג פעולה שהגרסה הזו עדיין לא יכולה להריץ.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Copied.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>הועתק.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Choose an AI service and add your key in Settings, AI, to use %1.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>כדי להשתמש ב-%1, יש לבחור שירות AI ולהוסיף את המפתח שלך בהגדרות, AI.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The answer is on your clipboard: it could not be typed in.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>התשובה נמצאת בלוח: לא ניתן היה להקליד אותה.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 needs the name of a Shortcut. Edit it to add one.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 צריך שם של קיצור דרך. יש לערוך אותו כדי להוסיף שם.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 runs a Shortcut, and Shortcuts are not available on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 מריץ קיצור דרך, וקיצורי דרך אינם זמינים במחשב הזה.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 opens an app that is not on this computer.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 פותח אפליקציה שאינה מותקנת במחשב הזה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open that app.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 לא הצליח לפתוח את האפליקציה הזו.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has a link that does not look right. Edit it to fix.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>ל-%1 יש קישור שנראה שגוי. יש לערוך אותו כדי לתקן.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not open its link.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 לא הצליח לפתוח את הקישור שלו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 uses an action this version can&apos;t run yet.</source>
        <extracomment>Shown to the customer; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 משתמש בפעולה שהגרסה הזו עדיין לא יכולה להריץ.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/FeedbackQuestion.cpp" line="+29"/>
        <source>Enjoying Orvalin?</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>נהנים מ-Orvalin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you share Orvalin with a friend? Tell us anything that needs fixing and we will fix it right away.</source>
        <comment>Alert body</comment>
        <translation>אולי לשתף את Orvalin עם חבר? אפשר לספר לנו על כל דבר שצריך תיקון, ונתקן אותו מיד.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share with a friend</source>
        <comment>Alert button</comment>
        <translation>שיתוף עם חבר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let us know</source>
        <comment>Alert button</comment>
        <translation>לספר לנו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now</source>
        <comment>Alert button</comment>
        <translation>לא עכשיו</translation>
    </message>
</context>
<context>
    <name>FlowerKind</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerKind.cpp" line="+74"/>
        <source>Daisy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>חיננית</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <comment>Flower shape (the bloom, not the color pink), in the flower and color picker</comment>
        <translation>ורד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunflower</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>חמנייה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lily</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>שושן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tulip</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>צבעוני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cherry blossom</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>פריחת הדובדבן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hibiscus</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>היביסקוס</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plumeria</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>פלומריה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget-me-not</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>זכריני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pansy</source>
        <comment>Flower shape, in the flower and color picker</comment>
        <translation>אמנון ותמר</translation>
    </message>
</context>
<context>
    <name>FlowerLookSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/FlowerLookSection.cpp" line="+176"/>
        <source>VANEL TYPE</source>
        <extracomment>Caption above the flower kinds on the Design page</extracomment>
        <translation>סוג הוונל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR</source>
        <extracomment>Caption above the flower colours on the Design page</extracomment>
        <translation>צבע</translation>
    </message>
</context>
<context>
    <name>FlowerTint</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/FlowerTint.cpp" line="+76"/>
        <source>Graphite</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>גרפיט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>צהוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>אדום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>כחול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>ירוק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>סגול</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pink</source>
        <comment>Flower color (the color, not the Rose shape), in the flower and color picker</comment>
        <translation>ורוד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orange</source>
        <comment>Flower color, in the flower and color picker</comment>
        <translation>כתום</translation>
    </message>
</context>
<context>
    <name>GeneralChoices</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralChoices.cpp" line="+101"/>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App icon</source>
        <translation>סמל האפליקציה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text size</source>
        <translation>גודל טקסט</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send prompts right away</source>
        <translation>שליחת פרומפטים מיד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presses Return after your prompt goes in, so a chat box sends it without you pressing Return. A single vanel can also do this, in its editor.</source>
        <comment>Shown in the interface</comment>
        <translation>לוחץ Return אחרי שהפרומפט נכנס, כך שתיבת צ&apos;אט שולחת אותו בלי ללחוץ Return. גם ונל בודד יכול לעשות זאת, בעורך שלו.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Launch at login</source>
        <translation>הפעלה בעת הכניסה למערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide the flower in full-screen apps</source>
        <translation>הסתרת הפרח באפליקציות במסך מלא</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your shortcut still opens your vanels.</source>
        <translation>קיצור המקשים שלך עדיין פותח את הוונלים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole prompt before inserting</source>
        <translation>הצגת הפרומפט המלא לפני ההכנסה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click a vanel to read it first, then Insert or Copy.</source>
        <translation>לחיצה על ונל מציגה אותו קודם, ואז &quot;הכנסה&quot; או &quot;העתקה&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the flower open after inserting</source>
        <translation>השארת הפרח פתוח אחרי ההכנסה</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>When nothing is selected</source>
        <translation>כששום דבר לא נבחר</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert the instruction on its own</source>
        <translation>הכנסת ההוראה בלבד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use whatever is on the clipboard</source>
        <translation>שימוש במה שיש בלוח</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open your vanels from the keyboard</source>
        <translation>פתיחת הוונלים מהמקלדת</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>If another app opens instead of your vanels, pick different keys.</source>
        <translation>אם אפליקציה אחרת נפתחת במקום הוונלים, כדאי לבחור מקשים אחרים.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where to find Orvalin</source>
        <translation>איפה למצוא את Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the panel</source>
        <translation>בלוח המערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a button on screen</source>
        <translation>ככפתור על המסך</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/GeneralTab.cpp" line="+52"/>
        <source>No folder chosen yet.</source>
        <translation>עדיין לא נבחרה תיקייה.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Behavior</source>
        <translation>התנהגות</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your devices</source>
        <translation>המכשירים שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file with your vanels, your apps and your settings in it. Plain readable JSON, yours to keep with or without this app.</source>
        <translation>קובץ אחד עם הוונלים, האפליקציות וההגדרות שלך. JSON פשוט וקריא, שלך לשמור עם האפליקציה הזו או בלעדיה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Carry my prompts through your sync folder</source>
        <translation>העברת הפרומפטים שלי דרך תיקיית הסנכרון</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer and your others, through your own sync folder.</source>
        <comment>Shown in the interface</comment>
        <translation>המחשב הזה והמחשבים האחרים שלך, דרך תיקיית הסנכרון שלך.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose Folder…</source>
        <translation>בחירת תיקייה…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Back Up...</source>
        <translation>גיבוי...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Backup...</source>
        <translation>פתיחת גיבוי...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or just your prompts, as Markdown: a heading for each one and its words underneath, the way most AI tools write them.</source>
        <comment>Shown in the interface</comment>
        <translation>או רק הפרומפטים שלך, כ-Markdown: כותרת לכל אחד והמילים שלו מתחתיה, כפי שרוב כלי ה-AI כותבים אותם.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export as Markdown...</source>
        <translation>ייצוא כ-Markdown...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Prompts...</source>
        <translation>ייבוא פרומפטים...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>החלק הזה של Orvalin אינו זמין בגרסה הזו.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account</source>
        <translation>החשבון שלך</translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+21"/>
        <source>Your settings were changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>ההגדרות שלך שונו בשני מקומות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your settings</source>
        <extracomment>Sync questions, what is next: &quot;Next: your settings.&quot;</extracomment>
        <translation>ההגדרות שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading; a vanel set is a board of vanels</extracomment>
        <translation>קבוצת ונלים שונתה בשני מקומות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a vanel set</source>
        <extracomment>Sync questions, what is next: &quot;Next: a vanel set.&quot;</extracomment>
        <translation>קבוצת ונלים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One vanel set was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>קבוצת ונלים אחת שונתה בשני מקומות</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>קבוצת ונלים אחת שונתה בשני מקומות</numerusform>
            <numerusform>%n קבוצות ונלים שונו בשני מקומות</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>חבילה שונתה בשני מקומות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a pack</source>
        <extracomment>Sync questions, what is next: &quot;Next: a pack.&quot;</extracomment>
        <translation>חבילה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One pack was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>חבילה אחת שונתה בשני מקומות</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>חבילה אחת שונתה בשני מקומות</numerusform>
            <numerusform>%n חבילות שונו בשני מקומות</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading</extracomment>
        <translation>פרומפט שונה בשני מקומות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a prompt</source>
        <extracomment>Sync questions, what is next: &quot;Next: a prompt.&quot;</extracomment>
        <translation>פרומפט</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One prompt was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>פרומפט אחד שונה בשני מקומות</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>פרומפט אחד שונה בשני מקומות</numerusform>
            <numerusform>%n פרומפטים שונו בשני מקומות</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One thing was changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list of one</extracomment>
        <translation>דבר אחד שונה בשני מקומות</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>דבר אחד שונה בשני מקומות</numerusform>
            <numerusform>%n דברים שונו בשני מקומות</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Next: %@.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;</extracomment>
        <translation>הבא: %@.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>הבא: %@, ואחריו עוד אחד.</numerusform>
            <numerusform>הבא: %@, ואחריו עוד %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/ConflictView.cpp" line="+99"/>
        <source>%lld of %lld</source>
        <comment>Sync questions, which question this is</comment>
        <extracomment>The first %lld is the question shown, the second how many there are</extracomment>
        <translation>%lld מתוך %lld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Some vanels are on your flower twice</source>
        <comment>Twin vanels heading</comment>
        <translation>חלק מהוונלים מופיעים על הפרח שלך פעמיים</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick the one to keep. The other is discarded on every device, so take a moment over it.</source>
        <comment>Sync conflict screen, instruction</comment>
        <translation>יש לבחור את זה שיישאר. השני יימחק בכל המכשירים, אז כדאי לחשוב רגע.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync brought in a second copy of these. Remove Extra Copies keeps one of each.</source>
        <comment>Twin vanels explanation</comment>
        <translation>הסנכרון הביא עותק שני של אלה. &quot;הסרת העותקים המיותרים&quot; משאירה אחד מכל אחד.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Keep Both</source>
        <comment>Twin vanels: leave them as they are</comment>
        <translation>השארת שניהם</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove Extra Copies</source>
        <comment>Twin vanels: remove the doubles</comment>
        <translation>הסרת העותקים המיותרים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Decide later</source>
        <translation>להחליט אחר כך</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <comment>Sync questions: on to the next question</comment>
        <translation>הבא</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep what I chose</source>
        <translation>שמירת מה שבחרתי</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/Sync/SyncStepsView.cpp" line="+42"/>
        <source>Sync across all your devices</source>
        <comment>Sync steps title</comment>
        <translation>סנכרון בין כל המכשירים שלך</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Done</source>
        <comment>Button</comment>
        <translation>סיום</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install Orvalin on your other device and sign in with the same account.</source>
        <comment>Sync steps</comment>
        <translation>יש להתקין את Orvalin במכשיר השני ולהתחבר עם אותו חשבון.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the new device, scan the QR code from Add a Device with a QR Code on a device you already use, or type your recovery code.</source>
        <comment>Sync steps</comment>
        <translation>במכשיר החדש, יש לסרוק את קוד ה-QR מ&quot;הוספת מכשיר באמצעות קוד QR&quot; במכשיר שכבר בשימוש, או להקליד את קוד השחזור.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your prompts then sync on their own, encrypted on each device before they leave it.</source>
        <comment>Sync steps</comment>
        <translation>מעכשיו הפרומפטים שלך מסתנכרנים מעצמם, מוצפנים בכל מכשיר לפני שהם יוצאים ממנו.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read the full guide on %@</source>
        <comment>Sync steps link</comment>
        <extracomment>%@ is a web site&apos;s host name</extracomment>
        <translation>המדריך המלא זמין ב-%@</translation>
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
            <numerusform>עותק אחד</numerusform>
            <numerusform>%n עותקים</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/CopyFlash.cpp" line="+30"/>
        <source>Copied %@.</source>
        <comment>Widget, after a vanel was copied; %@ is its name</comment>
        <translation>‏%@ הועתק.</translation>
    </message>
    <message>
        <location filename="../OrvalinGlance/VanelList/VanelListView.cpp" line="+45"/>
        <source>Open Orvalin once to set this up.</source>
        <translation>יש לפתוח את Orvalin פעם אחת כדי להגדיר את זה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Orvalin once and your prompts appear here.</source>
        <translation>יש לפתוח את Orvalin פעם אחת והפרומפטים שלך יופיעו כאן.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/PeekCard.cpp" line="+56"/>
        <source>Insert</source>
        <comment>Peek card button</comment>
        <translation>הכנסה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <comment>Peek card button</comment>
        <translation>העתקה</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>the text you selected</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>הטקסט שבחרת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>what you copied</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>מה שהעתקת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app you are in</source>
        <comment>A fill-in, as the peek shows it</comment>
        <translation>האפליקציה הפעילה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/RadialMenuView.cpp" line="+552"/>
        <source>Goes back to your actions</source>
        <comment>Flower button hint</comment>
        <translation>חזרה לפעולות שלך</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closes your actions</source>
        <comment>Flower button hint</comment>
        <translation>סוגר את הפעולות שלך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens your actions</source>
        <comment>Flower button hint</comment>
        <translation>פותח את הפעולות שלך</translation>
    </message>
    <message>
        <location line="+319"/>
        <source>Edit %@...</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>עריכת %@…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate</source>
        <comment>Context menu item on a vanel</comment>
        <translation>שכפול</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide %@</source>
        <comment>Context menu item on a vanel</comment>
        <extracomment>%@ is a vanel&apos;s name</extracomment>
        <translation>הסתרת %@</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens %@</source>
        <comment>Accessibility hint of a group on the flower</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>פותח את %@</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inserts the %@ instruction</source>
        <comment>Accessibility hint of a vanel</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>מכניס את ההוראה של %@</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/Ring/VanelPreviewView.cpp" line="+27"/>
        <source>What is inside %@</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>מה יש בתוך %@</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What %@ types over your selection</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>מה %@ מקליד במקום הבחירה שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ copies</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>מה %@ מעתיק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>הקישור ש-%@ פותח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app %@ opens</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>האפליקציה ש-%@ פותח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Shortcut %@ runs</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>קיצור הדרך ש-%@ מריץ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %@ types</source>
        <comment>Vanel preview title</comment>
        <extracomment>%@ is the vanel&apos;s name</extracomment>
        <translation>מה %@ מקליד</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing yet. Edit a prompt and choose %@ under Group.</source>
        <comment>Preview of an empty group; %@ is the group&apos;s name, Group the editor&apos;s group picker</comment>
        <translation>עדיין אין כאן כלום. יש לערוך פרומפט ולבחור את %@ תחת &quot;קבוצה&quot;.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>From %@</source>
        <comment>Vanel preview document</comment>
        <extracomment>%@ is the linked document&apos;s file name</extracomment>
        <translation>מתוך %@</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Flower/InnerRings.cpp" line="+28"/>
        <source>Nothing is in %@ yet. Add prompts to it in Settings.</source>
        <comment>Error message</comment>
        <extracomment>%@ is the group&apos;s name</extracomment>
        <translation>עדיין אין כלום ב-%@. אפשר להוסיף אליה פרומפטים בהגדרות.</translation>
    </message>
    <message>
        <location filename="../OrvalinWidget/CopyVanelIntent.cpp" line="+25"/>
        <source>Copy prompt</source>
        <comment>Title of the desktop widget&apos;s copy action</comment>
        <translation>העתקת פרומפט</translation>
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
        <translation>העתקת %@</translation>
    </message>
</context>
<context>
    <name>HelpList</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/HelpList.cpp" line="+30"/>
        <source>Sync Across All Devices and Platforms…</source>
        <translation>סנכרון בין כל המכשירים והפלטפורמות…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rate Orvalin</source>
        <translation>דירוג Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <translation>מה חדש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit Website</source>
        <translation>מעבר לאתר</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <translation>מדריך פתיחה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feature Request…</source>
        <translation>בקשת תכונה…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <translation>דיווח על באג…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Share Orvalin…</source>
        <translation>שיתוף Orvalin…</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+7"/>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match device</source>
        <translation>לפי המכשיר</translation>
    </message>
</context>
<context>
    <name>HotkeyCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Flower/HotkeyCoordinator.cpp" line="+49"/>
        <source>No key opens the flower yet: in the desktop&apos;s keyboard shortcut settings, give Orvalin&apos;s &quot;Open the flower&quot; a key.</source>
        <comment>Shown to the customer</comment>
        <translation>עדיין אין מקש שפותח את הפרח: בהגדרות קיצורי המקלדת של שולחן העבודה, יש להקצות מקש ל&quot;פתיחת הפרח&quot; של Orvalin.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 is taken by another program. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>‏%1 תפוס על ידי תוכנה אחרת. יש לבחור קיצור מקשים אחר בהגדרות.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not on this keyboard. Choose another shortcut in the settings.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>‏%1 לא קיים במקלדת הזו. יש לבחור קיצור מקשים אחר בהגדרות.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command &quot;orvalin --summon&quot;.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; keep &quot;orvalin --summon&quot; as it is</extracomment>
        <translation>שולחן העבודה הזה מגדיר קיצורי מקשים בעצמו: בהגדרות המקלדת שלו, יש לשייך את %1 לפקודה &quot;orvalin --summon&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This desktop binds shortcuts itself: add this line to its settings to open the flower with %1:
%2</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space; %2 is a line of the desktop&apos;s configuration file, kept as it is</extracomment>
        <translation>שולחן העבודה הזה מגדיר קיצורי מקשים בעצמו: כדי לפתוח את הפרח עם %1, יש להוסיף את השורה הזו להגדרות שלו:
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcuts need an X11 session; %1 cannot open the flower here.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>קיצורי מקשים דורשים הפעלת X11; ‏%1 לא יכול לפתוח את הפרח כאן.</translation>
    </message>
</context>
<context>
    <name>HowHeard</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/HowHeard.cpp" line="+20"/>
        <source>The store</source>
        <comment>How did you hear: answer</comment>
        <translation>החנות</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Google or another search engine</source>
        <comment>How did you hear: answer</comment>
        <translation>‏Google או מנוע חיפוש אחר</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A friend or coworker</source>
        <comment>How did you hear: answer</comment>
        <translation>חבר או עמית לעבודה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reddit, X or another social site</source>
        <comment>How did you hear: answer</comment>
        <translation>‏Reddit, X או רשת חברתית אחרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An AI chat like ChatGPT or Claude</source>
        <comment>How did you hear: answer</comment>
        <translation>צ&apos;אט AI כמו ChatGPT או Claude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Hunt or an app directory</source>
        <comment>How did you hear: answer</comment>
        <translation>‏Product Hunt או אינדקס אפליקציות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere else</source>
        <comment>How did you hear: answer</comment>
        <translation>במקום אחר</translation>
    </message>
</context>
<context>
    <name>ImprovePrompt</name>
    <message>
        <location filename="../OrvalinCore/AI/ImprovePrompt.cpp" line="+85"/>
        <source>Improve uses your own AI key, so the better prompt comes from the model you chose.</source>
        <translation>השיפור משתמש במפתח ה-AI שלך, כך שהפרומפט המשופר מגיע מהמודל שבחרת.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improve uses the AI built into this device. Your prompt stays on the device.</source>
        <translation>השיפור משתמש ב-AI המובנה במכשיר הזה. הפרומפט שלך נשאר במכשיר.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copy the request, paste it into ChatGPT or Gemini, then paste the better prompt back here.</source>
        <translation>יש להעתיק את הבקשה, להדביק אותה ב-ChatGPT או ב-Gemini, ואז להדביק כאן את הפרומפט המשופר.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied. Paste it into ChatGPT or Gemini.</source>
        <translation>הועתק. אפשר להדביק ב-ChatGPT או ב-Gemini.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or copy the request and paste it into ChatGPT or Gemini.</source>
        <translation>או להעתיק את הבקשה ולהדביק אותה ב-ChatGPT או ב-Gemini.</translation>
    </message>
</context>
<context>
    <name>InsertionError</name>
    <message>
        <location filename="../OrvalinServices/Text/InsertionError.cpp" line="+10"/>
        <source>No app to insert into. Click into an app, then try again.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>אין אפליקציה להכניס אליה. יש ללחוץ בתוך אפליקציה ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied. Press Ctrl V to paste.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>הועתק. להדבקה יש ללחוץ Ctrl V.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused while a password field is active.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>מושהה בזמן ששדה סיסמה פעיל.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>עברת לאפליקציה אחרת, ולכן הפרומפט נמצא בלוח. להדבקה יש ללחוץ Ctrl V.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin&apos;s window kept the keyboard, so the prompt is on your clipboard. Click into your app and press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer, when the keyboard stayed with Orvalin&apos;s own window after a vanel was chosen, so nothing was typed into the user&apos;s app.</extracomment>
        <translation>החלון של Orvalin נשאר עם המקלדת, ולכן הפרומפט נמצא בלוח. יש ללחוץ בתוך האפליקציה שלך ואז Ctrl V כדי להדביק.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>ההקלדה נעצרה, ולכן הפרומפט נמצא בלוח. להדבקה יש ללחוץ Ctrl V.</translation>
    </message>
</context>
<context>
    <name>KeyValueSyncTransport</name>
    <message>
        <location filename="../OrvalinServices/Sync/KeyValueSyncTransport.cpp" line="+110"/>
        <source>Your sync folder has counted as many changes as it can. Choose a new, empty sync folder in Settings to go on syncing.</source>
        <extracomment>Status line: the sync folder&apos;s count of changes cannot go higher</extracomment>
        <translation>תיקיית הסנכרון ספרה את מספר השינויים המרבי שהיא יכולה. כדי להמשיך לסנכרן, יש לבחור בהגדרות תיקיית סנכרון חדשה וריקה.</translation>
    </message>
</context>
<context>
    <name>KeyboardLayout</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/KeyboardLayout.cpp" line="+9"/>
        <source>Flower</source>
        <comment>Keyboard layout choice</comment>
        <translation>פרח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half</source>
        <comment>Keyboard layout choice: half a flower</comment>
        <translation>חצי</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <comment>Keyboard layout choice</comment>
        <translation>שורות</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../Platform/SecretServiceKeychain.cpp" line="+135"/>
        <source>No keyring is running on this computer, so nothing was saved. Start your desktop&apos;s keyring and try again.</source>
        <translation>אין מחזיק מפתחות פועל במחשב הזה, ולכן שום דבר לא נשמר. יש להפעיל את מחזיק המפתחות של שולחן העבודה ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyring is locked and was not unlocked, so nothing was saved. Unlock it and try again.</source>
        <translation>מחזיק המפתחות נעול ולא נפתח, ולכן שום דבר לא נשמר. יש לבטל את נעילתו ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The keyring did not answer within %1 seconds, so it may not have been saved. If it asks for its password, unlock it and try again.</source>
        <extracomment>%1 is a whole number of seconds</extracomment>
        <translation>מחזיק המפתחות לא ענה תוך %1 שניות, ולכן ייתכן שהמפתח לא נשמר. אם הוא מבקש סיסמה, יש לבטל את נעילתו ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The keyring did not save it: %1</source>
        <extracomment>%1 is the keyring&apos;s own reason, often in English</extracomment>
        <translation>מחזיק המפתחות לא שמר את זה: %1</translation>
    </message>
</context>
<context>
    <name>Localized</name>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/DefaultVanels.cpp" line="+12"/>
        <source>Research</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>מחקר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Research the following thoroughly. Identify important facts, context, evidence, contradictions, risks, and anything else necessary to understand it properly.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>חקור את הטקסט הבא לעומק. זהה עובדות חשובות, הקשר, ראיות, סתירות, סיכונים וכל דבר אחר שנחוץ כדי להבין אותו היטב.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rewrite</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>ניסוח מחדש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rewrite the following to improve clarity, structure and readability while preserving the intended meaning.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>נסח מחדש את הטקסט הבא כדי לשפר את הבהירות, המבנה והקריאות, תוך שמירה על המשמעות המקורית.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shorten</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>קיצור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the following significantly more concise without removing important information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>קצר את הטקסט הבא משמעותית בלי להשמיט מידע חשוב.

{{selection}}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Explain</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>הסבר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Explain the following clearly and simply. Assume I am intelligent but unfamiliar with the subject.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>הסבר את הטקסט הבא בצורה ברורה ופשוטה. הנח שאני אדם נבון אבל לא מכיר את הנושא.

{{selection}}</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summarize</source>
        <extracomment>Name of a starter vanel, shown on the ring and in the lists</extracomment>
        <translation>סיכום</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summarize the following. Preserve the most important facts, conclusions and actionable information.

{{selection}}</source>
        <extracomment>Prompt of the starter vanel; keep {{selection}} exactly as it is</extracomment>
        <translation>סכם את הטקסט הבא. שמור על העובדות, המסקנות והמידע המעשי החשובים ביותר.

{{selection}}</translation>
    </message>
    <message>
        <location filename="../OrvalinCore/Models/Vanels/Vanel.cpp" line="+17"/>
        <source>Clipboard</source>
        <extracomment>Name of the vanel that opens the clipboard history, and of the clipboard&apos;s ring</extracomment>
        <translation>לוח</translation>
    </message>
</context>
<context>
    <name>LockDelay</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/LockDelay.cpp" line="+22"/>
        <source>every time</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>בכל פעם</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after a minute</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>אחרי דקה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>after five minutes</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>אחרי חמש דקות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>after an hour</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>אחרי שעה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>when I quit Orvalin</source>
        <comment>Completes &quot;Ask again ...&quot;</comment>
        <translation>ביציאה מ-Orvalin</translation>
    </message>
</context>
<context>
    <name>LockGate</name>
    <message>
        <location filename="../OrvalinAppKit/Lock/LockGate.cpp" line="+23"/>
        <source>Orvalin is locked</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>‏Orvalin נעול</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The lock cannot work on this computer: it has no way to check your password here.</source>
        <comment>Shown to the customer</comment>
        <translation>הנעילה לא יכולה לפעול במחשב הזה: אין כאן דרך לבדוק את הסיסמה שלך.</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+102"/>
        <source>This part of Orvalin is not available in this build.</source>
        <translation>החלק הזה של Orvalin אינו זמין בגרסה הזו.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Your change was not saved</source>
        <translation>השינוי שלך לא נשמר</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>add a prompt</source>
        <translation>להוסיף פרומפט</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>add a workflow</source>
        <translation>להוסיף תהליך עבודה</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>You have the latest prompts.</source>
        <extracomment>Notice on the Packs tab after a check that found nothing new</extracomment>
        <translation>יש לך את הפרומפטים העדכניים ביותר.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remove %1?</source>
        <extracomment>Alert title; %1 is a prompt pack&apos;s name</extracomment>
        <translation>להסיר את %1?</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>גם הפרומפט מ-%1 יוסר. פרומפטים שכתבת נשארים במקומם. אפשר להוסיף את %1 שוב מאוחר יותר.</numerusform>
            <numerusform>גם %n הפרומפטים מ-%1 יוסרו. פרומפטים שכתבת נשארים במקומם. אפשר להוסיף את %1 שוב מאוחר יותר.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>השארה</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete the account for %1?</source>
        <extracomment>%1 is the account&apos;s e-mail address</extracomment>
        <translation>למחוק את החשבון של %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+233"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="+120"/>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="-149"/>
        <location line="+62"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>open Orvalin settings</source>
        <translation>לפתוח את הגדרות Orvalin</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The language was not changed</source>
        <translation>השפה לא שונתה</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>edit your prompts</source>
        <translation>לערוך את הפרומפטים שלך</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 belongs to a pack</source>
        <extracomment>Alert title; %1 is a vanel&apos;s name</extracomment>
        <translation>‏%1 שייך לחבילה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however you like.</source>
        <translation>פרומפטים של חבילות מתעדכנים בכל פעם שאנחנו משפרים אותם. אפשר ליצור עותק משלך ולשנות אותו איך שרוצים.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make a Copy</source>
        <translation>יצירת עותק</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The copy was not made</source>
        <translation>העותק לא נוצר</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>change your prompts</source>
        <translation>לשנות את הפרומפטים שלך</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The vanel was not changed</source>
        <translation>הוונל לא שונה</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New Prompts in %1…</source>
        <extracomment>Menu item. %1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>פרומפטים חדשים ב-%1…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerAI.cpp" line="-16"/>
        <source>The MCP server comes with the download from %1.</source>
        <extracomment>%1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>שרת ה-MCP מגיע עם ההורדה מ-%1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Orvalin to Claude Desktop?</source>
        <translation>להוסיף את Orvalin ל-Claude Desktop?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards.</source>
        <translation>‏Claude Desktop יוכל להציג את הפרומפטים שלך ולהשתמש בהם. קובץ ההגדרות שלו ישתנה, ועותק שלו כפי שהיה יישמר לצידו. לאחר מכן יש לצאת מ-Claude Desktop ולפתוח אותו מחדש.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.</source>
        <translation>נוסף. יש לצאת מ-Claude Desktop ולפתוח אותו מחדש, ואז הפרומפטים שלך יופיעו ברשימת הפרומפטים שלו.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Claude Desktop&apos;s settings file has a layout Orvalin leaves alone. Use Copy Setup for Other Apps instead.</source>
        <translation>לקובץ ההגדרות של Claude Desktop יש מבנה ש-Orvalin לא נוגע בו. אפשר להשתמש ב&quot;העתקת הגדרה לאפליקציות אחרות&quot; במקום.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not change Claude Desktop&apos;s settings: %1</source>
        <extracomment>%1 is the system&apos;s reason, often in English</extracomment>
        <translation>לא ניתן היה לשנות את ההגדרות של Claude Desktop:‏ %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is not installed on this computer. Install it, then press this again.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>‏%1 לא מותקן במחשב הזה. יש להתקין אותו ואז ללחוץ כאן שוב.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is asking to add Orvalin. Say yes there.</source>
        <extracomment>%1 is a code editor&apos;s name: Cursor or VS Code</extracomment>
        <translation>‏%1 מבקש להוסיף את Orvalin. יש לאשר שם.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied. Paste it into a terminal, then start Codex.</source>
        <translation>הועתק. יש להדביק בטרמינל ואז להפעיל את Codex.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Paste it into your AI&apos;s chat and send it.</source>
        <translation>יש להדביק את זה בצ&apos;אט של ה-AI שלך ולשלוח.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:</source>
        <translation>הוסף את Orvalin לשרתי ה-MCP שלך כדי שתוכל להשתמש בפרומפטים שלי. הנה ההגדרה:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your %1 key could not be saved in the keyring: %2</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic; %2 the keyring&apos;s reason, often in English</extracomment>
        <translation>לא ניתן היה לשמור את מפתח ה-%1 במחזיק המפתחות: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 key is saved in this computer&apos;s keyring.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>מפתח ה-%1 שלך שמור במחזיק המפתחות של המחשב הזה.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your %1 key is removed.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>מפתח ה-%1 שלך הוסר.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 did not accept that key. Check it and save it again.</source>
        <extracomment>%1 is the AI provider&apos;s name, such as Anthropic</extracomment>
        <translation>‏%1 לא קיבל את המפתח הזה. כדאי לבדוק אותו ולשמור שוב.</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="-2"/>
        <source>Your apps were not changed</source>
        <translation>האפליקציות שלך לא שונו</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This app has no vanels, so only the app goes.</source>
        <extracomment>Alert body</extracomment>
        <translation>לאפליקציה הזו אין ונלים, ולכן רק האפליקציה תוסר.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The 1 vanel on it goes too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>גם הוונל היחיד שבה יימחק, לתמיד.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>גם הוונל היחיד שבה יימחק, לתמיד.</numerusform>
            <numerusform>גם %n הוונלים שבה יימחקו, לתמיד.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete %1?</source>
        <extracomment>Alert title, one line, no full stop; %1 is the name of an app&apos;s set of vanels</extracomment>
        <translation>למחוק את %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <comment>Alert button</comment>
        <translation>מחיקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <comment>Alert button</comment>
        <translation>השארה</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>add a vanel</source>
        <translation>להוסיף ונל</translation>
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
        <translation>פרומפטים (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All files (*)</source>
        <comment>File dialog filter; keep the pattern in brackets</comment>
        <translation>כל הקבצים (*)</translation>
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
        <translation>גיבוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels, your apps, and how you have Orvalin set up.</source>
        <translation>הוונלים, האפליקציות ואופן ההגדרה של Orvalin אצלך.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not save that backup</source>
        <translation>לא הצלחנו לשמור את הגיבוי הזה</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+71"/>
        <source>Your vanels are untouched. %1</source>
        <extracomment>%1 is a sentence that says why the backup could not be saved</extracomment>
        <translation>הוונלים שלך לא נפגעו. %1</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Open a Backup</source>
        <comment>Title of the window in which a backup is chosen</comment>
        <translation>פתיחת גיבוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Orvalin backup, or a file somebody shared with you.</source>
        <translation>גיבוי של Orvalin, או קובץ שמישהו שיתף איתך.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>What should happen to what you have now?</source>
        <translation>מה לעשות עם מה שיש לך עכשיו?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding keeps everything you have and puts the file&apos;s vanels alongside it.</source>
        <translation>שחזור מחליף את הוונלים, האפליקציות וההגדרות שלך באלה שבקובץ. הוספה שומרת את כל מה שיש לך ומציבה את הוונלים מהקובץ לצידו.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Alongside</source>
        <translation>הוספה לצד הקיים</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put It Back</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We could not read that file</source>
        <translation>לא הצלחנו לקרוא את הקובץ הזה</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put back</source>
        <translation>שוחזר</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>נוסף</translation>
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
        <translation>ייצוא כ-Markdown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts, a heading for each, readable by any AI tool.</source>
        <translation>הפרומפטים שלך, עם כותרת לכל אחד, קריאים לכל כלי AI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We could not save those prompts</source>
        <translation>לא הצלחנו לשמור את הפרומפטים האלה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import your prompts</source>
        <translation>ייבוא הפרומפטים שלך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from OneNote, Google Keep or your notes app and paste it here. Put each prompt&apos;s name on its own line with its words underneath, and a group&apos;s name above its prompts.</source>
        <translation>אפשר לבחור קובץ Markdown, טקסט, Word, RTF, OpenDocument, Excel, CSV או JSON. או להעתיק פתק מ-OneNote, מ-Google Keep או מאפליקציית הפתקים ולהדביק אותו כאן. שם כל פרומפט בשורה משלו והמילים שלו מתחתיו, ושם של קבוצה מעל הפרומפטים שלה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a File...</source>
        <translation>בחירת קובץ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste What I Copied</source>
        <translation>הדבקת מה שהעתקתי</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import prompts</source>
        <translation>לייבא פרומפטים</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Prompts</source>
        <comment>Title of the window in which a file of prompts is chosen</comment>
        <translation>ייבוא פרומפטים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.</source>
        <translation>פרומפטים ב-Markdown, טקסט, Word, RTF, Excel, CSV או JSON.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>That file could not be opened</source>
        <translation>לא ניתן היה לפתוח את הקובץ הזה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON.</source>
        <translation>‏Orvalin קורא Markdown, טקסט, Word, RTF, OpenDocument, Excel, CSV ו-JSON.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing copied yet</source>
        <translation>עדיין לא הועתק דבר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied.</source>
        <translation>יש לפתוח את הפתק עם הפרומפטים, לבחור את כולו, להעתיק אותו, ואז לבחור &quot;הדבקת מה שהעתקתי&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasted prompts</source>
        <translation>פרומפטים שהודבקו</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There were no prompts in that</source>
        <translation>לא היו בזה פרומפטים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put each prompt&apos;s name on its own line with its words underneath, or give it a heading like ## Summarize.</source>
        <translation>שם כל פרומפט בשורה משלו והמילים שלו מתחתיו, או כותרת כמו ## סיכום.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your prompts were not imported</source>
        <translation>הפרומפטים שלך לא יובאו</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Added 1 prompt</source>
        <translation>נוסף פרומפט אחד</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>נוסף פרומפט אחד</numerusform>
            <numerusform>נוספו %n פרומפטים</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In 1 group.</source>
        <translation>בקבוצה אחת.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>בקבוצה אחת.</numerusform>
            <numerusform>ב-%n קבוצות.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerHelp.cpp" line="+31"/>
        <source>On this computer</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>במחשב הזה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On your iPhone</source>
        <comment>Sample sync conflict, where a version was made</comment>
        <translation>ב-iPhone שלך</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerSyncFolder.cpp" line="+18"/>
        <source>Choose Your Sync Folder</source>
        <comment>Title</comment>
        <translation>בחירת תיקיית הסנכרון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder your file-sync tool shares between your computers.</source>
        <translation>תיקייה שכלי סנכרון הקבצים שלך משתף בין המחשבים שלך.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/CheckForUpdatesAction.cpp" line="+12"/>
        <source>Check for Updates…</source>
        <translation>בדיקת עדכונים…</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/MainMenu.cpp" line="+87"/>
        <location line="+1"/>
        <source>About Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>אודות Orvalin</translation>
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
        <translation>הגדרות...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>הסתרת Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>יציאה מ-Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>עריכה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>ביצוע מחדש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>גזירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>העתקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>הדבקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>חלון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>מזעור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>סגירה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>עזרה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Orvalin Help</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>עזרה ל-Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write to Us</source>
        <comment>Menu bar of the app&apos;s windows</comment>
        <translation>פנייה אלינו</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/HeardPage.cpp" line="+86"/>
        <source>How did you hear about Orvalin?</source>
        <comment>Walkthrough window</comment>
        <translation>איך שמעת על Orvalin?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick one. It helps us find more people like you.</source>
        <comment>Walkthrough window</comment>
        <translation>אפשר לבחור אחת. זה עוזר לנו למצוא עוד אנשים כמוך.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/LockPage.cpp" line="+25"/>
        <source>Lock your prompts</source>
        <comment>Walkthrough window</comment>
        <translation>נעילת הפרומפטים שלך</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Require %1</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock switch; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>לדרוש את %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>your password</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page, fills %1 in &quot;Require %1&quot; and &quot;Orvalin asks for %1 before...&quot;</extracomment>
        <translation>הסיסמה שלך</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalin asks for %1 before the flower opens, before Orvalin opens, or before your prompts change.</source>
        <comment>Walkthrough window</comment>
        <extracomment>Walkthrough&apos;s lock page; %1 is &quot;your password&quot; or the name of the check</extracomment>
        <translation>‏Orvalin יבקש את %1 לפני שהפרח נפתח, לפני ש-Orvalin נפתח, או לפני שהפרומפטים שלך משתנים.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/MakeItYoursPage.cpp" line="+195"/>
        <source>Make it yours</source>
        <comment>Walkthrough window</comment>
        <translation>להתאים אישית</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a flower and a color. You can change them any time in Settings.</source>
        <comment>Walkthrough window</comment>
        <translation>אפשר לבחור פרח וצבע. אפשר לשנות אותם בכל עת בהגדרות.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/OnboardingView.cpp" line="+117"/>
        <source>Done</source>
        <comment>Walkthrough window</comment>
        <translation>סיום</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <comment>Walkthrough window</comment>
        <translation>המשך</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionPage.cpp" line="+30"/>
        <source>Orvalin works through two plain desktop features: the Services menu and the clipboard.</source>
        <comment>Walkthrough window</comment>
        <translation>‏Orvalin עובד דרך שתי תכונות פשוטות של שולחן העבודה: תפריט השירותים והלוח.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give Open in Orvalin its own shortcut in your desktop&apos;s keyboard settings, to open your vanels from the keyboard.</source>
        <comment>Walkthrough window</comment>
        <translation>כדי לפתוח את הוונלים מהמקלדת, אפשר להקצות ל&quot;פתיחה ב-Orvalin&quot; קיצור מקשים משלו בהגדרות המקלדת של שולחן העבודה.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>What you select and type goes only to the app you are in.</source>
        <comment>Walkthrough window</comment>
        <translation>מה שבוחרים ומקלידים עובר רק לאפליקציה הפעילה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts stay on this computer, or sync encrypted with a code only you have.</source>
        <comment>Walkthrough window</comment>
        <translation>הפרומפטים שלך נשארים במחשב הזה, או מסתנכרנים מוצפנים עם קוד שרק לך יש.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvalin steps aside whenever a password field is open.</source>
        <comment>Walkthrough window</comment>
        <translation>‏Orvalin זז הצידה בכל פעם ששדה סיסמה פתוח.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your desktop asks again at every start of Orvalin: it cannot keep your answer.</source>
        <comment>Walkthrough window, under the permission; the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>שולחן העבודה שלך שואל שוב בכל הפעלה של Orvalin: הוא לא יכול לשמור את התשובה שלך.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your desktop is asking now: answer its question to let Orvalin type.</source>
        <comment>Walkthrough window, in place of the button while the desktop&apos;s own window asks whether Orvalin may control the keyboard</comment>
        <translation>שולחן העבודה שואל עכשיו: יש לענות על השאלה שלו כדי ש־Orvalin יוכל להקליד.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open Privacy Settings</source>
        <comment>Walkthrough window</comment>
        <translation>פתיחת הגדרות הפרטיות</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/TryItPage.cpp" line="+25"/>
        <source>Try it now</source>
        <comment>Walkthrough window</comment>
        <translation>לנסות עכשיו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click a vanel. Its prompt joins the note, and the answer shows below.</source>
        <comment>Walkthrough window</comment>
        <translation>לחיצה על ונל מצרפת את הפרומפט שלו לפתק, והתשובה מופיעה למטה.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WelcomePage.cpp" line="+19"/>
        <source>Welcome to Orvalin</source>
        <comment>Walkthrough window</comment>
        <translation>ברוכים הבאים ל-Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each vanel holds a prompt you use often. Click the flower, pick a vanel, and the prompt lands right where you are typing.</source>
        <comment>Walkthrough window</comment>
        <translation>כל ונל מחזיק פרומפט שמשתמשים בו הרבה. לוחצים על הפרח, בוחרים ונל, והפרומפט נוחת בדיוק איפה שמקלידים.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or press %1 in any app to open your vanels.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is a key combination, such as Ctrl+Alt+Space</extracomment>
        <translation>או ללחוץ %1 בכל אפליקציה כדי לפתוח את הוונלים.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/OnboardingView/WidgetsPage.cpp" line="+28"/>
        <source>On your desktop</source>
        <comment>Walkthrough window</comment>
        <translation>על שולחן העבודה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your vanels sit in a widget. Click one to copy its prompt.</source>
        <comment>Walkthrough window</comment>
        <translation>הוונלים שלך נמצאים בווידג&apos;ט. לחיצה על אחד מעתיקה את הפרומפט שלו.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open %1 from your applications menu, or run %2.</source>
        <comment>Walkthrough window</comment>
        <extracomment>%1 is the desktop widget&apos;s name in the applications menu; %2 the command that starts it, kept as it is</extracomment>
        <translation>אפשר לפתוח את %1 מתפריט היישומים, או להריץ %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/OnboardingWindowController.cpp" line="+169"/>
        <source>Welcome to Orvalin</source>
        <comment>Title</comment>
        <translation>ברוכים הבאים ל-Orvalin</translation>
    </message>
</context>
<context>
    <name>OrvalinService</name>
    <message>
        <location filename="../OrvalinCommand/AppBus.cpp" line="+8"/>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-3"/>
        <source>Select some text first, then choose Open in Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>יש לבחור טקסט קודם, ואז לבחור &quot;פתיחה ב-Orvalin&quot;.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Execution/OrvalinService.cpp" line="+46"/>
        <source>No vanel gave a text; the selection stays as it is.</source>
        <comment>Shown to the customer</comment>
        <translation>אף ונל לא החזיר טקסט; הבחירה נשארת כפי שהיא.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected text is too long for Orvalin.</source>
        <comment>Shown to the customer</comment>
        <translation>הטקסט שנבחר ארוך מדי עבור Orvalin.</translation>
    </message>
</context>
<context>
    <name>OwnerCheck</name>
    <message>
        <location filename="../Platform/Linux/PamOwnerCheck.cpp" line="+82"/>
        <source>your password</source>
        <comment>Shown to the customer</comment>
        <translation>הסיסמה שלך</translation>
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
        <translation>יש להזין את הסיסמה כדי לאשר זאת.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Password</source>
        <comment>Placeholder of the password field</comment>
        <translation>סיסמה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow</source>
        <comment>Button that sends the password</comment>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Orvalin is trying to %1.</source>
        <comment>The reason completes the sentence</comment>
        <extracomment>%1 is the reason, a phrase that completes the sentence, such as &quot;open the flower&quot;</extracomment>
        <translation>‏Orvalin מנסה %1.</translation>
    </message>
</context>
<context>
    <name>PackCoordinator</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCoordinator.cpp" line="+144"/>
        <source>New prompts arrived in %1.</source>
        <extracomment>%1 is a list of pack names, already joined and translated by the system</extracomment>
        <translation>פרומפטים חדשים הגיעו ב-%1.</translation>
    </message>
</context>
<context>
    <name>PackService</name>
    <message>
        <location filename="../OrvalinServices/Packs/PackCatalogue.cpp" line="+12"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>לא הצלחנו להגיע אל %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack arrived damaged. We will look into it.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>החבילה הזו הגיעה פגומה. נבדוק את זה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That pack has been retired.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>החבילה הזו הוצאה משימוש.</translation>
    </message>
</context>
<context>
    <name>PackStatus</name>
    <message>
        <location filename="../OrvalinCore/Models/Packs/PackStatus.cpp" line="+14"/>
        <source>We could not get the latest update. %1</source>
        <extracomment>Pack status line; %1 is a sentence that says why</extracomment>
        <translation>לא הצלחנו לקבל את העדכון האחרון. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is ready.</source>
        <extracomment>Pack status line</extracomment>
        <translation>עדכון מוכן.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Pack status line</extracomment>
        <translation>מעודכן.</translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message>
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+67"/>
        <source>Prompt packs</source>
        <extracomment>Section title of the Packs page, shown upper-case</extracomment>
        <translation>חבילות פרומפטים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sets of prompts we keep sharpening. Subscribe once and yours stay current.</source>
        <translation>אוספי פרומפטים שאנחנו ממשיכים לשפר. נרשמים פעם אחת והם נשארים עדכניים.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 prompt</source>
        <translation>פרומפט אחד</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n prompts</source>
        <extracomment>%n is how many prompts the pack holds</extracomment>
        <translation>
            <numerusform>פרומפט אחד</numerusform>
            <numerusform>%n פרומפטים</numerusform>
        </translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Loading</source>
        <translation>בטעינה</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Checking…</source>
        <translation>בבדיקה…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for New Prompts</source>
        <translation>בדיקת פרומפטים חדשים</translation>
    </message>
</context>
<context>
    <name>PermissionCopy</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/PermissionCopy.cpp" line="+8"/>
        <source>Accessibility access needed</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>נדרשת גישת נגישות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are all set</source>
        <comment>Onboarding / Settings heading, once granted</comment>
        <translation>הכול מוכן</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your desktop keeps this behind a switch. Turn it on and Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body</comment>
        <translation>שולחן העבודה שלך שומר את זה מאחורי מתג. אחרי שמפעילים אותו, Orvalin יכול לקרוא את מה שבחרת ולהקליד בכל אפליקציה שבה עובדים.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Orvalin can read what you have selected and type into whatever app you are in.</source>
        <comment>Onboarding / Settings body, once granted</comment>
        <translation>‏Orvalin יכול לקרוא את מה שבחרת ולהקליד בכל אפליקציה שבה עובדים.</translation>
    </message>
</context>
<context>
    <name>PortalDesktop</name>
    <message>
        <location filename="../Platform/Portal/PortalDesktop.cpp" line="+95"/>
        <source>%1 offers no remote desktop portal: text cannot be typed or pasted into other apps.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the desktop&apos;s name, such as GNOME</extracomment>
        <translation>%1 לא מציע פורטל שולחן עבודה מרוחק: לא ניתן להקליד או להדביק טקסט באפליקציות אחרות.</translation>
    </message>
</context>
<context>
    <name>PreferencesModel</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesModel.cpp" line="+14"/>
        <source>Vanels</source>
        <comment>Settings tab</comment>
        <translation>ונלים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workflows</source>
        <comment>Settings tab</comment>
        <translation>תהליכי עבודה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs</source>
        <comment>Settings tab</comment>
        <translation>חבילות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apps</source>
        <comment>Settings tab</comment>
        <translation>אפליקציות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard</source>
        <comment>Settings tab</comment>
        <translation>לוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <comment>Settings tab</comment>
        <translation>עיצוב</translation>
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
        <translation>כללי</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>your password</source>
        <comment>Name of the owner check</comment>
        <translation>הסיסמה שלך</translation>
    </message>
</context>
<context>
    <name>PreferencesView</name>
    <message>
        <location filename="../OrvalinUI/Settings/Shell/PreferencesView.cpp" line="+286"/>
        <source>Two ways to use Orvalin</source>
        <translation>שתי דרכים להשתמש ב-Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <translation>בוחרים טקסט, ואז &quot;שירותים&quot; &gt; &quot;פתיחה ב-Orvalin&quot;. בוחרים ונל והוא מחליף את הבחירה במקום.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <translation>או לוחצים על הפרח, בוחרים ונל ולוחצים Ctrl V כדי להדביק.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open Privacy Settings</source>
        <translation>פתיחת הגדרות הפרטיות</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Your vanels</source>
        <translation>הוונלים שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your workflows</source>
        <translation>תהליכי העבודה שלך</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.</source>
        <translation>תהליך עבודה פותח קישור או אפליקציה כשלוחצים על הוונל שלו. הוא יושב על הפרח שלך לצד הפרומפטים.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This page is not available in this build yet.</source>
        <translation>הדף הזה עדיין לא זמין בגרסה הזו.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Add Vanel</source>
        <translation>הוספת ונל</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import Prompts</source>
        <translation>ייבוא פרומפטים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arrange</source>
        <translation>סידור</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No workflows yet.</source>
        <translation>עדיין אין תהליכי עבודה.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Workflow</source>
        <translation>הוספת תהליך עבודה</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/Presence.cpp" line="+17"/>
        <source>Turn %1 on before you turn off %2. Orvalin needs one of them to open.</source>
        <comment>Refusal when the last way to open Orvalin would be switched off</comment>
        <extracomment>%1 and %2 are ways to open the app: &quot;the panel icon&quot; and &quot;the button&quot;, translated as such</extracomment>
        <translation>יש להפעיל את %1 לפני כיבוי %2. ‏Orvalin צריך אחד מהם כדי להיפתח.</translation>
    </message>
</context>
<context>
    <name>ProviderButtons</name>
    <message>
        <location filename="../OrvalinUI/Account/ProviderButtons.cpp" line="+34"/>
        <source>Sign in with Apple</source>
        <translation>התחברות עם Apple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Google</source>
        <translation>התחברות עם Google</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in with Microsoft</source>
        <translation>התחברות עם Microsoft</translation>
    </message>
</context>
<context>
    <name>QRCodeImage</name>
    <message>
        <location filename="../OrvalinUI/Account/QRCodeImage.cpp" line="+15"/>
        <source>A QR code for adding a device</source>
        <extracomment>VoiceOver label for the QR code image</extracomment>
        <translation>קוד QR להוספת מכשיר</translation>
    </message>
</context>
<context>
    <name>RingStyle</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/RingStyle.cpp" line="+8"/>
        <source>Glass</source>
        <comment>Ring fill style</comment>
        <translation>זכוכית</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring fill style</comment>
        <translation>צבע הפרח</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automatic</source>
        <comment>Ring label color</comment>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Ring label color</comment>
        <translation>לבן</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <comment>Ring label color</comment>
        <translation>שחור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flower color</source>
        <comment>Ring label color</comment>
        <translation>צבע הפרח</translation>
    </message>
</context>
<context>
    <name>SandboxedUsage</name>
    <message>
        <location filename="../OrvalinUI/OnboardingView/SandboxedUsage.cpp" line="+7"/>
        <source>Two ways to use Orvalin</source>
        <comment>Onboarding / Settings heading</comment>
        <translation>שתי דרכים להשתמש ב-Orvalin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select text, then choose Services, Open in Orvalin. Pick a vanel and it replaces your selection right there.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>בוחרים טקסט, ואז &quot;שירותים&quot; &gt; &quot;פתיחה ב-Orvalin&quot;. בוחרים ונל והוא מחליף את הבחירה במקום.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Or click the flower, pick a vanel, and press Ctrl V to paste it.</source>
        <comment>Onboarding / Settings, numbered step</comment>
        <translation>או לוחצים על הפרח, בוחרים ונל ולוחצים Ctrl V כדי להדביק.</translation>
    </message>
</context>
<context>
    <name>SettingsCopy</name>
    <message>
        <location filename="../OrvalinAppKit/Settings/SettingsCopy.cpp" line="+217"/>
        <source>turn off a lock</source>
        <comment>Completes: Orvalin is trying to ...</comment>
        <translation>לכבות נעילה</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the panel icon</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>הסמל בלוח המערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the button</source>
        <comment>Way to open the app, in a sentence</comment>
        <translation>הכפתור</translation>
    </message>
</context>
<context>
    <name>SettingsLockPage</name>
    <message>
        <location filename="../OrvalinUI/Settings/General/SettingsLockPage.cpp" line="+45"/>
        <source>The keyboard keeps working as usual.</source>
        <translation>המקלדת ממשיכה לעבוד כרגיל.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On</source>
        <comment>Lock row value</comment>
        <translation>פועל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Lock row value</comment>
        <translation>כבוי</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Lock</source>
        <translation>נעילה</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Require %1 to unlock</source>
        <comment>Toggle label</comment>
        <extracomment>Toggle label; %1 names the owner check, such as &quot;your password&quot;</extracomment>
        <translation>לדרוש את %1 לביטול הנעילה</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opening the flower</source>
        <translation>פתיחת הפרח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening Orvalin</source>
        <translation>פתיחת Orvalin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing your prompts</source>
        <translation>שינוי הפרומפטים שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask before</source>
        <translation>לבקש לפני</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ask again</source>
        <translation>לבקש שוב</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/RateAndShareActions.cpp" line="+27"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on iPhone, iPad and Linux:</source>
        <comment>Share Orvalin in a software-store copy, the words before the link</comment>
        <translation>די להקליד שוב ושוב את אותן הוראות AI. ‏Orvalin שומר את הפרומפטים הטובים ביותר שלך על פרח קטן בכל אפליקציה: בוחרים ונל והפרומפט נוחת איפה שמקלידים. בחינם ב-iPhone, iPad ו-Linux:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop retyping the same AI instructions. Orvalin keeps your best prompts on a small flower in every app: pick a vanel and the prompt lands where you type. Free on Mac, Windows, Linux, iPhone, iPad and Android:</source>
        <comment>Share Orvalin, the words before the link</comment>
        <translation>די להקליד שוב ושוב את אותן הוראות AI. ‏Orvalin שומר את הפרומפטים הטובים ביותר שלך על פרח קטן בכל אפליקציה: בוחרים ונל והפרומפט נוחת איפה שמקלידים. בחינם ב-Mac, Windows, Linux, iPhone, iPad ו-Android:</translation>
    </message>
</context>
<context>
    <name>SharedPromptView</name>
    <message>
        <location filename="../OrvalinUI/SharedPromptView/SharedPromptView.cpp" line="+77"/>
        <source>Someone shared this workflow with you</source>
        <translation>מישהו שיתף איתך את תהליך העבודה הזה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Someone shared this prompt with you</source>
        <translation>מישהו שיתף איתך את הפרומפט הזה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clicking this workflow&apos;s vanel opens a link, an app or a Shortcut. Keep the workflow if you trust whoever sent it.</source>
        <translation>לחיצה על הוונל של תהליך העבודה הזה פותחת קישור, אפליקציה או קיצור דרך. כדאי לשמור אותו רק אם סומכים על מי ששלח אותו.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This prompt is text, and it goes on your flower.</source>
        <translation>הפרומפט הזה הוא טקסט, והוא יופיע על הפרח שלך.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clicking its vanel opens this link:</source>
        <comment>Shared prompt window, above the link</comment>
        <translation>לחיצה על הוונל שלו פותחת את הקישור הזה:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel opens this app:</source>
        <comment>Shared prompt window, above the app</comment>
        <translation>לחיצה על הוונל שלו פותחת את האפליקציה הזו:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clicking its vanel runs this Shortcut:</source>
        <comment>Shared prompt window, above the Shortcut</comment>
        <translation>לחיצה על הוונל שלו מריצה את קיצור הדרך הזה:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No thanks</source>
        <translation>לא, תודה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep it</source>
        <translation>לשמור</translation>
    </message>
</context>
<context>
    <name>SharedPromptWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/SharedPromptWindowController.cpp" line="+43"/>
        <source>Shared workflow</source>
        <comment>Title</comment>
        <translation>תהליך עבודה משותף</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared prompt</source>
        <comment>Title</comment>
        <translation>פרומפט משותף</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shared vanel was not kept</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>הוונל המשותף לא נשמר</translation>
    </message>
</context>
<context>
    <name>SharedUsageView</name>
    <message>
        <location filename="../OrvalinGlance/Usage/SharedUsageView.cpp" line="+124"/>
        <source>From your Mac, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>מה-Mac שלך, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From your computer, %1</source>
        <comment>AI usage on the phone, where and when the numbers were read</comment>
        <translation>מהמחשב שלך, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1% left</source>
        <comment>AI usage under a flower, what is left of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>נותרו %1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1% used</source>
        <comment>AI usage under a flower, what is used of a limit</comment>
        <extracomment>%1 is a whole number from 0 to 100</extracomment>
        <translation>נוצלו %1%</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/SingleInstance.cpp" line="+220"/>
        <source>The running Orvalin did not answer.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>‏Orvalin הפועל לא ענה.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The running Orvalin belongs to another user.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>‏Orvalin הפועל שייך למשתמש אחר.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The running Orvalin did not take the arguments.</source>
        <comment>Command line, when orvalin hands its arguments to the copy already running</comment>
        <translation>‏Orvalin הפועל לא קיבל את הארגומנטים.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+186"/>
        <location line="+2"/>
        <source>Orvalin cannot type yet</source>
        <comment>Menu item</comment>
        <translation>‏Orvalin עדיין לא יכול להקליד</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orvalin is ready</source>
        <comment>Menu item</comment>
        <translation>‏Orvalin מוכן</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 (build %2)</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the version, such as 2.4.1; %2 the number of this build of it</extracomment>
        <translation>גרסה %1 (מספר בנייה %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Signed in as %1</source>
        <comment>Menu item</comment>
        <extracomment>%1 is the user&apos;s e-mail address</extracomment>
        <translation>החשבון המחובר: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Account Settings…</source>
        <comment>Menu item</comment>
        <translation>הגדרות חשבון…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign Out</source>
        <comment>Menu item</comment>
        <translation>התנתקות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow Orvalin to Type for You…</source>
        <comment>Menu item</comment>
        <translation>לאפשר ל-Orvalin להקליד בשבילך…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>To use %1, bind it in the desktop&apos;s settings</source>
        <comment>Menu item</comment>
        <extracomment>%1 is a key combination, such as Alt+Space</extracomment>
        <translation>כדי להשתמש ב־%1, יש לשייך אותו בהגדרות שולחן העבודה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy the Bind Command</source>
        <comment>Menu item</comment>
        <translation>העתקת פקודת השיוך</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Vanels</source>
        <comment>Menu item</comment>
        <translation>פתיחת ונלים</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sync Now</source>
        <comment>Menu item</comment>
        <translation>סנכרון עכשיו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Prompts Right Away</source>
        <comment>Menu item</comment>
        <translation>שליחת פרומפטים מיד</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unlock to Show…</source>
        <comment>Menu item</comment>
        <translation>ביטול נעילה להצגה…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recently Used</source>
        <comment>Menu item</comment>
        <translation>בשימוש לאחרונה</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>הצגת ונל מוסתר אחד</numerusform>
            <numerusform>הצגת %n ונלים מוסתרים</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 1 Hidden Vanel</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows the one hidden vanel again while names are locked</extracomment>
        <translation>הצגת ונל מוסתר אחד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show %1</source>
        <comment>Menu item</comment>
        <translation>הצגת %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vanel Labels</source>
        <comment>Menu item</comment>
        <translation>תוויות ונלים</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Preview on Hover</source>
        <comment>Menu item</comment>
        <translation>תצוגה מקדימה במעבר עכבר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide in Full Screen</source>
        <comment>Menu item</comment>
        <translation>הסתרה במסך מלא</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peek Before Inserting</source>
        <comment>Menu item</comment>
        <translation>הצצה לפני הכנסה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Flower Open</source>
        <comment>Menu item</comment>
        <translation>השארת הפרח פתוח</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Appearance</source>
        <comment>Menu item</comment>
        <translation>מראה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Launch at Login</source>
        <comment>Menu item</comment>
        <translation>הפעלה בכניסה למערכת</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock Button Position</source>
        <comment>Menu item</comment>
        <translation>נעילת מיקום הכפתור</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+68"/>
        <source>Text Size</source>
        <comment>Menu item</comment>
        <translation>גודל טקסט</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Settings…</source>
        <comment>Menu item</comment>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a Sample Conflict</source>
        <comment>Menu item</comment>
        <translation>הצגת התנגשות לדוגמה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sync Across All Devices and Platforms…</source>
        <comment>Menu item</comment>
        <translation>סנכרון בין כל המכשירים והפלטפורמות…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share Orvalin…</source>
        <comment>Menu item</comment>
        <translation>שיתוף Orvalin…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lock</source>
        <comment>Menu item</comment>
        <translation>נעילה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rate Orvalin</source>
        <comment>Menu item</comment>
        <translation>דירוג Orvalin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s New</source>
        <comment>Menu item</comment>
        <translation>מה חדש</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <comment>Menu item</comment>
        <translation>מעבר לאתר</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Welcome Guide</source>
        <comment>Menu item</comment>
        <translation>מדריך פתיחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feature Request…</source>
        <comment>Menu item</comment>
        <translation>בקשת תכונה…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report a Bug…</source>
        <comment>Menu item</comment>
        <translation>דיווח על באג…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit Orvalin</source>
        <comment>Menu item</comment>
        <translation>יציאה מ-Orvalin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match device</source>
        <comment>Menu item</comment>
        <translation>לפי המכשיר</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <comment>Menu item</comment>
        <translation>שפה</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/Menus/UsageMenuItems.cpp" line="+142"/>
        <source>AI Usage Settings…</source>
        <comment>Menu item</comment>
        <translation>הגדרות שימוש ב-AI…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show My AI Usage…</source>
        <comment>Menu item</comment>
        <translation>הצגת השימוש שלי ב-AI…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AI Usage</source>
        <comment>Menu item</comment>
        <translation>שימוש ב-AI</translation>
    </message>
</context>
<context>
    <name>SummonKeysText</name>
    <message>
        <location filename="../OrvalinUI/Text/SummonKeysText.cpp" line="+24"/>
        <source>Off</source>
        <comment>Shortcut choice: no key opens the vanels</comment>
        <translation>כבוי</translation>
    </message>
</context>
<context>
    <name>SyncCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncCoordinator.cpp" line="+8"/>
        <source>On this computer</source>
        <extracomment>Sync conflict screen, this device&apos;s own name</extracomment>
        <translation>במחשב הזה</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On your other device</source>
        <extracomment>Sync conflict screen, the other side&apos;s device name</extracomment>
        <translation>במכשיר האחר שלך</translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunner.cpp" line="+49"/>
        <source>Install Orvalin from %1 or your software store to carry your prompts through your sync folder.</source>
        <extracomment>Shown to the customer, why sync is off; %1 is the web site&apos;s host name, such as orvalin.app</extracomment>
        <translation>כדי להעביר את הפרומפטים דרך תיקיית הסנכרון, יש להתקין את Orvalin מ-%1 או מחנות התוכנה.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose your sync folder in Settings to carry your prompts between your computers.</source>
        <extracomment>Shown to the customer, why sync is off</extracomment>
        <translation>כדי להעביר את הפרומפטים בין המחשבים שלך, יש לבחור תיקיית סנכרון בהגדרות.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerConflicts.cpp" line="+41"/>
        <location line="+18"/>
        <source>Deleted</source>
        <extracomment>Sync conflict screen, what happened to this prompt
----------
Sync conflict screen, what happened to this board</extracomment>
        <translation>נמחק</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vanel set that opens first</source>
        <extracomment>Sync conflict screen, describes a board</extracomment>
        <translation>קבוצת הוונלים שנפתחת ראשונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your vanel sets</source>
        <translation>אחת מקבוצות הוונלים שלך</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2.</source>
        <extracomment>Sync conflict screen, settings summary: flower shape and color; %1 is a flower&apos;s name, %2 a colour&apos;s name, both as the design tab shows them</extracomment>
        <translation>‏%1 ב%2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use whatever is on the clipboard</source>
        <extracomment>Sync conflict screen, what happens when nothing is selected</extracomment>
        <translation>שימוש במה שיש בלוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>insert the instruction on its own</source>
        <translation>הכנסת ההוראה בלבד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When nothing is selected: %1.</source>
        <extracomment>Sync conflict screen, settings summary: what happens with nothing selected; %1 is the choice for when nothing is selected, as the settings show it</extracomment>
        <translation>כששום דבר לא נבחר: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on</source>
        <extracomment>Sync conflict screen, a setting is switched on / off</extracomment>
        <translation>פועל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also copy what a vanel inserts: %1.</source>
        <extracomment>Sync conflict screen, settings summary: whether a vanel also copies what it inserts; %1 is the word on or off, as translated here</extracomment>
        <translation>להעתיק גם את מה שוונל מכניס: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+59"/>
        <source>Your settings</source>
        <extracomment>Sync conflict screen, name of the settings record</extracomment>
        <translation>ההגדרות שלך</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Removed</source>
        <extracomment>Sync conflict screen, what happened to a pack</extracomment>
        <translation>הוסרה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Added</source>
        <translation>נוספה</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flowers</source>
        <extracomment>How usage shows: flowers</extracomment>
        <translation>פרחים</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars</source>
        <extracomment>How usage shows: bars</extracomment>
        <translation>פסים</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both</source>
        <extracomment>How usage shows: flowers and bars</extracomment>
        <translation>שניהם</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>counting down</source>
        <extracomment>Sync conflict screen, usage counts what is left / what is used</extracomment>
        <translation>ספירה לאחור</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>counting up</source>
        <translation>ספירה קדימה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI usage: %1, %2.</source>
        <extracomment>Sync conflict screen, settings summary: how AI usage shows; %1 is how the usage shows, %2 whether it counts down or up, both as the AI tab shows them</extracomment>
        <translation>שימוש ב-AI:‏ %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 in %3.</source>
        <extracomment>Sync conflict screen, one AI&apos;s usage flower and color; %1 is an AI service&apos;s name, %2 a flower&apos;s name, %3 a colour&apos;s name</extracomment>
        <translation>‏%1: %2 ב%3.</translation>
    </message>
    <message>
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+6"/>
        <source>That recovery code does not open these prompts.</source>
        <extracomment>Status line</extracomment>
        <translation>קוד השחזור הזה לא פותח את הפרומפטים האלה.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>We could not reach %1.</source>
        <extracomment>Fallback error message; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>לא הצלחנו להגיע אל %1.</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Waiting on you.</source>
        <extracomment>Status line</extracomment>
        <translation>ממתין לך.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up to date.</source>
        <extracomment>Status line</extracomment>
        <translation>מעודכן.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synced.</source>
        <extracomment>Status line</extracomment>
        <translation>סונכרן.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>“%1”</source>
        <extracomment>Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One synced record from another computer could not be read and was set aside.</source>
        <extracomment>Status line: a synced record made on another computer could not be read and is kept aside</extracomment>
        <translation>רשומה מסונכרנת אחת ממחשב אחר לא נקראה והועברה הצידה.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>רשומה מסונכרנת אחת ממחשב אחר לא נקראה והועברה הצידה.</numerusform>
            <numerusform>‏%n רשומות מסונכרנות ממחשבים אחרים לא נקראו והועברו הצידה.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>one from another computer</source>
        <extracomment>Status line, after the names of the records set aside: one more, made on another computer</extracomment>
        <translation>אחת ממחשב אחר</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>אחת ממחשב אחר</numerusform>
            <numerusform>‏%n ממחשבים אחרים</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One synced record could not be read and was set aside: %1.</source>
        <extracomment>Status line: a synced record that could not be read is kept aside; %1 names it</extracomment>
        <translation>רשומה מסונכרנת אחת לא נקראה והועברה הצידה: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>רשומה מסונכרנת אחת לא נקראה והועברה הצידה: %1.</numerusform>
            <numerusform>‏%n רשומות מסונכרנות לא נקראו והועברו הצידה: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One synced record is still set aside.</source>
        <extracomment>Status line: a synced record named earlier is still kept aside</extracomment>
        <translation>רשומה מסונכרנת אחת עדיין מוחזקת בצד.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>רשומה מסונכרנת אחת עדיין מוחזקת בצד.</numerusform>
            <numerusform>‏%n רשומות מסונכרנות עדיין מוחזקות בצד.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSealingError</name>
    <message>
        <location filename="../OrvalinCore/Sync/SyncSealingError.cpp" line="+10"/>
        <source>That recovery code does not open these prompts. Check it and try again.</source>
        <extracomment>Sync error</extracomment>
        <translation>קוד השחזור הזה לא פותח את הפרומפטים האלה. כדאי לבדוק אותו ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>SyncServerFailure</name>
    <message>
        <location filename="../OrvalinServices/Sync/SyncServerFailure.cpp" line="+14"/>
        <source>We could not reach %1.</source>
        <extracomment>Shown to the customer; %1 is the server&apos;s host name, such as orvalin.app</extracomment>
        <translation>לא הצלחנו להגיע אל %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have been signed out. Sign in again to carry on.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>נותקת מהחשבון. יש להתחבר שוב כדי להמשיך.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong at our end. Try again in a minute.</source>
        <extracomment>Shown to the customer</extracomment>
        <translation>משהו השתבש אצלנו. כדאי לנסות שוב בעוד דקה.</translation>
    </message>
</context>
<context>
    <name>SyncStepsWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Sync/SyncStepsWindowController.cpp" line="+58"/>
        <source>Sync</source>
        <extracomment>Title of the window with the steps for syncing another device</extracomment>
        <translation>סנכרון</translation>
    </message>
</context>
<context>
    <name>TemplateVariable</name>
    <message>
        <location filename="../OrvalinCore/Templating/TemplateVariable.cpp" line="+34"/>
        <source>the text you selected</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{selection}} variable.</extracomment>
        <translation>הטקסט שבחרת</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>what you last copied</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{clipboard}} variable.</extracomment>
        <translation>מה שהעתקת לאחרונה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>today&apos;s date</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{date}} variable.</extracomment>
        <translation>התאריך של היום</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{time}} variable.</extracomment>
        <translation>השעה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the app you are typing in</source>
        <extracomment>The vanel preview&apos;s placeholder for the {{app}} variable.</extracomment>
        <translation>האפליקציה שבה מקלידים</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <location filename="../OrvalinCore/Models/Settings/TextSize.cpp" line="+24"/>
        <source>Small</source>
        <comment>Text size setting</comment>
        <translation>קטן</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard</source>
        <comment>Text size setting</comment>
        <translation>רגיל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <comment>Text size setting</comment>
        <translation>גדול</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger</source>
        <comment>Text size setting</comment>
        <translation>גדול יותר</translation>
    </message>
</context>
<context>
    <name>TextSizeRow</name>
    <message>
        <location filename="../OrvalinAppKit/Menus/TextSizeRow.cpp" line="+7"/>
        <source>Text Size</source>
        <comment>Accessibility label, read aloud by screen readers</comment>
        <translation>גודל טקסט</translation>
    </message>
</context>
<context>
    <name>ThisDevice</name>
    <message>
        <location filename="../OrvalinUI/Account/ThisDevice.cpp" line="+17"/>
        <source>Your prompts are encrypted on this computer before they leave it.</source>
        <comment>Account screen</comment>
        <translation>הפרומפטים שלך מוצפנים במחשב הזה לפני שהם יוצאים ממנו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPhone before they leave it.</source>
        <comment>Account screen</comment>
        <translation>הפרומפטים שלך מוצפנים ב-iPhone הזה לפני שהם יוצאים ממנו.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your prompts are encrypted on this iPad before they leave it.</source>
        <comment>Account screen</comment>
        <translation>הפרומפטים שלך מוצפנים ב-iPad הזה לפני שהם יוצאים ממנו.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unlock your synced prompts on this computer first.</source>
        <comment>Account message</comment>
        <translation>יש לבטל קודם את נעילת הפרומפטים המסונכרנים במחשב הזה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPhone first.</source>
        <comment>Account message</comment>
        <translation>יש לבטל קודם את נעילת הפרומפטים המסונכרנים ב-iPhone הזה.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock your synced prompts on this iPad first.</source>
        <comment>Account message</comment>
        <translation>יש לבטל קודם את נעילת הפרומפטים המסונכרנים ב-iPad הזה.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this computer stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>פעולה זו מוחקת לתמיד את החשבון ואת כל מה שסונכרן תחתיו, בכל המכשירים. הוונלים במחשב הזה נשארים במקומם.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPhone stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>פעולה זו מוחקת לתמיד את החשבון ואת כל מה שסונכרן תחתיו, בכל המכשירים. הוונלים ב-iPhone הזה נשארים במקומם.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This deletes the account and everything synced under it, on every device, for good. The vanels on this iPad stay where they are.</source>
        <comment>Warning shown before deleting the account</comment>
        <translation>פעולה זו מוחקת לתמיד את החשבון ואת כל מה שסונכרן תחתיו, בכל המכשירים. הוונלים ב-iPad הזה נשארים במקומם.</translation>
    </message>
</context>
<context>
    <name>TransferError</name>
    <message>
        <location filename="../OrvalinCore/ImportExport/TransferError.cpp" line="+10"/>
        <source>That export came from a newer version of Orvalin (format %lld). Update and try again.</source>
        <comment>Refusal when an export file is from a future version</comment>
        <extracomment>%lld is the file&apos;s format number</extracomment>
        <translation>הייצוא הזה הגיע מגרסה חדשה יותר של Orvalin (פורמט %lld). יש לעדכן ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>UrlEntryPoints</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/UrlEntryPoints.cpp" line="+32"/>
        <source>That link does not hold a prompt</source>
        <comment>Alert title, one line, no full stop</comment>
        <translation>הקישור הזה לא מכיל פרומפט</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Links are long, and chat apps and email clients cut them. Ask for it again as plain text, or have the sender paste the prompt itself.</source>
        <comment>Alert body</comment>
        <translation>קישורים הם ארוכים, ואפליקציות צ&apos;אט ותוכנות דואר חותכות אותם. אפשר לבקש אותו שוב כטקסט פשוט, או שהשולח ידביק את הפרומפט עצמו.</translation>
    </message>
</context>
<context>
    <name>UsageBarCard</name>
    <message>
        <location filename="../OrvalinGlance/Usage/UsageBarCard.cpp" line="+88"/>
        <source>Resets %1, ahead of pace</source>
        <comment>AI usage bar, used faster than even use</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>איפוס: %1, קצב הניצול מהיר מהצפוי</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resets %1</source>
        <comment>AI usage bar, when the limit resets</comment>
        <extracomment>%1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one</extracomment>
        <translation>איפוס: %1</translation>
    </message>
</context>
<context>
    <name>UsageCoordinator</name>
    <message>
        <location filename="../OrvalinAppKit/Usage/UsageCoordinator.cpp" line="+173"/>
        <source>Apple Intelligence is on.</source>
        <extracomment>AI usage, the Siri flower</extracomment>
        <translation>‏Apple Intelligence פועל.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn on Apple Intelligence in System Settings.</source>
        <translation>יש להפעיל את Apple Intelligence בהגדרות המערכת.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 reports status only.</source>
        <extracomment>AI usage, a service with no usage number; %1 is an AI service&apos;s name, such as Gemini</extracomment>
        <translation>‏%1 מדווח על מצב בלבד.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We could not read your usage. Try again in a few minutes.</source>
        <extracomment>AI usage</extracomment>
        <translation>לא הצלחנו לקרוא את נתוני השימוש שלך. כדאי לנסות שוב בעוד כמה דקות.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sign in to Claude to see usage</source>
        <translation>יש להתחבר ל-Claude כדי לראות את השימוש</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign in to your ChatGPT account to see your usage.</source>
        <translation>יש להתחבר לחשבון ChatGPT שלך כדי לראות את השימוש.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1% used</source>
        <extracomment>AI usage; %1 is a whole number from 0 to 100</extracomment>
        <translation>נוצלו %1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% used, resets %2</source>
        <extracomment>AI usage, with when the limit resets; %1 is a whole number from 0 to 100; %2 when the limit resets: a time of day (15:45), or a weekday and a time (Monday 15:45)</extracomment>
        <translation>נוצלו %1%, איפוס: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Working</source>
        <extracomment>AI service status</extracomment>
        <translation>פועל</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slow replies</source>
        <extracomment>AI service status, when its status page names nothing</extracomment>
        <translation>תגובות איטיות</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline</source>
        <extracomment>AI service status</extracomment>
        <translation>לא מקוון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status unknown</source>
        <extracomment>AI service status</extracomment>
        <translation>מצב לא ידוע</translation>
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
        <translation>5 שעות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ActionChoices.cpp" line="+8"/>
        <source>Put it where I am typing</source>
        <translation>להכניס במקום שבו מקלידים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace what I have selected</source>
        <translation>להחליף את מה שבחרתי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy it to the clipboard</source>
        <translation>להעתיק ללוח</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a group of prompts</source>
        <translation>לפתוח קבוצת פרומפטים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a link</source>
        <translation>לפתוח קישור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an app</source>
        <translation>לפתוח אפליקציה</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run a Shortcut (on your other computers only)</source>
        <extracomment>Editor&apos;s action choice, shown only for a vanel made on another computer whose action runs a Shortcut there; nothing runs it on Linux</extracomment>
        <translation>להריץ קיצור דרך (רק במחשבים האחרים שלך)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Ask AI, and put its answer where I am typing</source>
        <translation>לשאול את ה-AI ולהכניס את התשובה במקום שבו מקלידים</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ApplicationChooser.cpp" line="+30"/>
        <source>Choose App</source>
        <comment>Title</comment>
        <translation>בחירת אפליקציה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose</source>
        <comment>Button</comment>
        <translation>בחירה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ImproveSection.cpp" line="+56"/>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="+124"/>
        <source>Improve</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>שיפור</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Improving…</source>
        <translation>בשיפור…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>החלפה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as New</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>שמירה כחדש</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Try Again</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>ניסיון נוסף</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Copy Request</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>העתקת הבקשה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use This</source>
        <extracomment>Button of the editor&apos;s Improve section</extracomment>
        <translation>שימוש בזה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/InstructionField.cpp" line="+148"/>
        <source>Read from the document each time this vanel runs, so change the words there.</source>
        <translation>נקרא מהמסמך בכל פעם שהוונל הזה פועל, אז את המילים יש לשנות שם.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose Another...</source>
        <comment>Button</comment>
        <translation>בחירת מסמך אחר...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type It Here Instead</source>
        <comment>Button</comment>
        <translation>הקלדה כאן במקום</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Use a Document Instead...</source>
        <comment>Button</comment>
        <translation>שימוש במסמך במקום...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Works with Word, RTF, OpenDocument, Markdown or plain text.</source>
        <translation>עובד עם Word, RTF, OpenDocument, Markdown או טקסט פשוט.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ResizeStrip.cpp" line="+16"/>
        <source>Drag to make the box taller</source>
        <translation>יש לגרור כדי להגביה את התיבה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resize the instruction box</source>
        <translation>שינוי גודל תיבת ההוראה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/ScrollFreeContent.cpp" line="-15"/>
        <source>Icon</source>
        <translation>סמל</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside it</source>
        <translation>בתוכו</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instruction</source>
        <translation>הוראה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What happens</source>
        <translation>מה קורה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Research</source>
        <translation>מחקר</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Press Return after it goes in</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>לחיצה על Return אחרי ההכנסה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a chat box where Return sends. Your prompt goes in and is sent.</source>
        <extracomment>Explains the option &quot;Press Return after it goes in&quot;</extracomment>
        <translation>לתיבת צ&apos;אט שבה Return שולח. הפרומפט נכנס ונשלח.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type instead of paste</source>
        <extracomment>Editor option, a check box</extracomment>
        <translation>הקלדה במקום הדבקה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Types the words key by key, so slash commands like /review work in Claude, ChatGPT, Cursor and Slack.</source>
        <extracomment>Explains the option &quot;Type instead of paste&quot;; the app names are brand names</extracomment>
        <translation>מקליד את המילים מקש אחר מקש, כך שפקודות לוכסן כמו /review עובדות ב-Claude, ChatGPT, Cursor ו-Slack.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>On your flower</source>
        <translation>על הפרח שלך</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>this group</source>
        <comment>Fallback name for a group with no name yet</comment>
        <translation>הקבוצה הזו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A group holds other prompts. To put one inside it, edit that prompt and choose %1 under Group.</source>
        <extracomment>Editor of a group; %1 is the group&apos;s name, &quot;Group&quot; the title of the editor&apos;s group picker</extracomment>
        <translation>קבוצה מכילה פרומפטים אחרים. כדי להכניס אליה פרומפט, יש לערוך אותו ולבחור את %1 תחת &quot;קבוצה&quot;.</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/TemplateVariableChips.cpp" line="+8"/>
        <source>What you have selected</source>
        <translation>מה שבחרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you last copied</source>
        <translation>מה שהעתקת לאחרונה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app you are in</source>
        <translation>האפליקציה הפעילה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>התאריך של היום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time now</source>
        <translation>השעה עכשיו</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+136"/>
        <source>What replaces your selection</source>
        <translation>מה שמחליף את הבחירה שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets copied</source>
        <translation>מה שמועתק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets sent to AI</source>
        <translation>מה שנשלח ל-AI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What gets inserted</source>
        <translation>מה שמוכנס</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the text you had selected</source>
        <translation>הטקסט שבחרת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whatever you last copied</source>
        <translation>מה שהעתקת לאחרונה</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix the instruction above to see this.</source>
        <translation>יש לתקן את ההוראה שלמעלה כדי לראות את זה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing yet.</source>
        <comment>Preview when the prompt renders to nothing</comment>
        <translation>עדיין אין כאן כלום.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>תו אחד</numerusform>
            <numerusform>%Ln תווים</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/VanelEditorView.cpp" line="+92"/>
        <source>Delete</source>
        <comment>Button</comment>
        <translation>מחיקה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <comment>Button</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Vanel</source>
        <comment>Button</comment>
        <translation>הוספת ונל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Button</comment>
        <translation>שמירה</translation>
    </message>
    <message>
        <location filename="../OrvalinUI/VanelEditor/WorkflowTargetField.cpp" line="+59"/>
        <source>Put {{selection}} where what you selected should go in the link.</source>
        <translation>יש להציב את {{selection}} במקום בקישור שבו אמור להופיע מה שבחרת.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose App…</source>
        <comment>Button</comment>
        <translation>בחירת אפליקציה…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Shortcut&apos;s name</source>
        <translation>שם קיצור הדרך</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shortcuts have no counterpart on Linux. The name is kept as it is for your other computers.</source>
        <translation>לקיצורי דרך אין מקבילה ב-Linux. השם נשמר כמו שהוא עבור המחשבים האחרים שלך.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Link</source>
        <translation>קישור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App</source>
        <translation>אפליקציה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcut</source>
        <translation>קיצור דרך</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No app chosen yet</source>
        <comment>Workflow editor</comment>
        <translation>עדיין לא נבחרה אפליקציה</translation>
    </message>
    <message>
        <location filename="../OrvalinAppKit/VanelEditor/VanelEditorWindowController.cpp" line="+36"/>
        <source>Documents</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add an AI key in Settings, AI to use your own key.</source>
        <comment>Error message</comment>
        <translation>כדי להשתמש במפתח משלך, יש להוסיף מפתח AI בהגדרות, AI.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save your changes to this vanel before Orvalin quits?</source>
        <translation>לשמור את השינויים בוונל הזה לפני ש-Orvalin ייסגר?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes you don&apos;t save are lost.</source>
        <translation>שינויים שלא נשמרים יאבדו.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <comment>Alert button</comment>
        <translation>שמירה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t Save</source>
        <comment>Alert button</comment>
        <translation>לא לשמור</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <comment>Alert button</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Edit %1</source>
        <comment>Title</comment>
        <extracomment>Window title; %1 is the vanel&apos;s name</extracomment>
        <translation>עריכת %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Vanel</source>
        <comment>Title</comment>
        <translation>ונל חדש</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Choose a Document</source>
        <comment>Title</comment>
        <translation>בחירת מסמך</translation>
    </message>
    <message>
        <location line="+86"/>
        <location line="+32"/>
        <source>Your vanel was not saved</source>
        <comment>Title of the alert shown when the store could not write the vanel</comment>
        <translation>הוונל שלך לא נשמר</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Prompt</source>
        <comment>Vanel kind</comment>
        <translation>פרומפט</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 improved</source>
        <comment>Name of a vanel saved from Improve</comment>
        <extracomment>Becomes the name of a new vanel; %1 is the name of the vanel it was made from</extracomment>
        <translation>‏%1 משופר</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Keep at least one vanel</source>
        <translation>יש להשאיר לפחות ונל אחד</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your flower needs a vanel on it to click.</source>
        <translation>על הפרח צריך להיות לפחות ונל אחד שאפשר ללחוץ עליו.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your vanel was not deleted</source>
        <comment>Title of the alert shown when the store could not delete the vanel</comment>
        <translation>הוונל שלך לא נמחק</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+32"/>
        <source>OK</source>
        <comment>Alert button</comment>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>VanelLabels</name>
    <message>
        <location filename="../OrvalinCore/Models/Looks/VanelLabels.cpp" line="+9"/>
        <source>Icon and Text</source>
        <comment>Vanel label setting</comment>
        <translation>סמל וטקסט</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Only</source>
        <comment>Vanel label setting</comment>
        <translation>טקסט בלבד</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Icon Only</source>
        <comment>Vanel label setting</comment>
        <translation>סמל בלבד</translation>
    </message>
</context>
<context>
    <name>VanelList</name>
    <message>
        <location filename="../OrvalinUI/Settings/Vanels/VanelList.cpp" line="+128"/>
        <source>Copied to your clipboard</source>
        <translation>הועתק ללוח</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share</source>
        <translation>שיתוף</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share %1</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>שיתוף %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Clipboard on your flower</source>
        <translation>הצגת הלוח על הפרח שלך</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit this vanel</source>
        <extracomment>Button&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>עריכת הוונל הזה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit %1</source>
        <translation>עריכת %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show %1 on your flower</source>
        <extracomment>Switch&apos;s spoken name; %1 is a vanel&apos;s name</extracomment>
        <translation>הצגת %1 על הפרח שלך</translation>
    </message>
</context>
<context>
    <name>VanelStyleSection</name>
    <message>
        <location filename="../OrvalinUI/Settings/Design/VanelStyleSection.cpp" line="+56"/>
        <source>Vanel labels</source>
        <translation>תוויות ונלים</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show a preview when the pointer rests on a vanel</source>
        <translation>הצגת תצוגה מקדימה כשהסמן נח על ונל</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vanel color</source>
        <translation>צבע הוונל</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text color</source>
        <translation>צבע הטקסט</translation>
    </message>
</context>
<context>
    <name>VoiceCommandLine</name>
    <message>
        <location filename="../OrvalinCommand/Bus/CommandText.cpp" line="-5"/>
        <source>No prompt is called &quot;%1&quot;; orvalin --list-prompts shows their names.</source>
        <comment>Command line; keep &quot;orvalin --list-prompts&quot; as it is</comment>
        <extracomment>Command line; %1 is the name the user typed; keep &quot;orvalin --list-prompts&quot; as it is</extracomment>
        <translation>אין פרומפט בשם &quot;%1&quot;; הפקודה orvalin --list-prompts מציגה את השמות.</translation>
    </message>
</context>
<context>
    <name>VoiceRequests</name>
    <message>
        <location filename="../OrvalinAppKit/Entry/VoiceRequests.cpp" line="+39"/>
        <source>Open Orvalin and pick a prompt.</source>
        <translation>יש לפתוח את Orvalin ולבחור פרומפט.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orvalin is locked: your password was not given.</source>
        <translation>‏Orvalin נעול: הסיסמה שלך לא הוזנה.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Orvalin could not read %1 in %2, so it cannot tell which prompts there are.</source>
        <extracomment>%1 is one or more file names, %2 the folder that holds them</extracomment>
        <translation>‏Orvalin לא הצליח לקרוא את %1 ב-%2, ולכן אינו יודע אילו פרומפטים קיימים.</translation>
    </message>
</context>
<context>
    <name>WalkthroughSample</name>
    <message>
        <location filename="../OrvalinCore/Models/Reports/WalkthroughSample.cpp" line="+17"/>
        <source>Summarize</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>סיכום</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summarize this in one sentence.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>סכם את זה במשפט אחד.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The launch is now Thursday, so finish the review and the store pictures by Wednesday at noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>ההשקה זזה ליום חמישי, אז יש לסיים את הסקירה ואת תמונות החנות עד יום רביעי בצהריים.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shorten</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>קיצור</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make this shorter.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>קצר את זה.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Launch moves to Thursday. Tasks due Wednesday noon.</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>ההשקה עוברת ליום חמישי. המשימות עד רביעי בצהריים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friendlier</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>ידידותי יותר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rewrite this to sound warmer.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>נסח את זה מחדש בטון חם יותר.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hi everyone! Quick update: we are launching Thursday now. One more review and a last look at the store pictures, and we are there. Thanks for wrapping up by Wednesday at noon!</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>היי לכולם! עדכון קצר: אנחנו משיקים עכשיו ביום חמישי. עוד סקירה אחת ומבט אחרון על תמונות החנות, וסיימנו. תודה שתסיימו עד יום רביעי בצהריים!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To-do list</source>
        <comment>Walkthrough Try it vanel</comment>
        <translation>רשימת משימות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn this into a to-do list.</source>
        <comment>Walkthrough Try it prompt</comment>
        <translation>הפוך את זה לרשימת משימות.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Finish the build review
2. Check the store pictures
3. Wrap up your tasks by Wednesday noon</source>
        <comment>Walkthrough Try it sample answer</comment>
        <translation>1. לסיים את סקירת הגרסה
2. לבדוק את תמונות החנות
3. לסיים את המשימות עד רביעי בצהריים</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hi team, the launch moves to Thursday. The build needs one more review, and the store pictures need a final check. Please finish your tasks by Wednesday at noon.</source>
        <comment>Walkthrough Try it: the sample note a vanel is applied to</comment>
        <translation>היי צוות, ההשקה עוברת ליום חמישי. הגרסה צריכה עוד סקירה אחת, ותמונות החנות צריכות בדיקה אחרונה. נא לסיים את המשימות עד יום רביעי בצהריים.</translation>
    </message>
</context>
<context>
    <name>WaylandConnection</name>
    <message>
        <location filename="../Platform/Wayland/WaylandConnection.cpp" line="+31"/>
        <source>the flower cannot float above other windows on every workspace</source>
        <translation>הפרח לא יכול לצוף מעל חלונות אחרים בכל סביבות העבודה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text cannot be typed or pasted into other apps</source>
        <translation>לא ניתן להקליד או להדביק טקסט באפליקציות אחרות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the clipboard history, the selection and giving back your clipboard after a paste do not work</source>
        <translation>היסטוריית הלוח, הבחירה והחזרת תוכן הלוח אחרי הדבקה לא עובדות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the app in front is unknown, so every app gets the default board</source>
        <translation>האפליקציה שבחזית אינה ידועה, ולכן כל אפליקציה מקבלת את קבוצת הוונלים שמוגדרת כברירת מחדל</translation>
    </message>
</context>
<context>
    <name>WaylandDesktop</name>
    <message>
        <location filename="../Platform/Wayland/WaylandDesktop.cpp" line="+80"/>
        <source>This compositor</source>
        <comment>Shown to the customer</comment>
        <translation>מנהל התצוגה הזה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be reached: typing, the clipboard and the app in front do not work.</source>
        <comment>Shown to the customer</comment>
        <extracomment>%1 is the compositor&apos;s name, such as sway</extracomment>
        <translation>לא ניתן היה להגיע אל %1: הקלדה, הלוח והאפליקציה שבחזית לא עובדים.</translation>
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
        <translation>פתיחת הפרח</translation>
    </message>
</context>
<context>
    <name>WhatsNewView</name>
    <message>
        <location filename="../OrvalinUI/WhatsNewView/WhatsNewView.cpp" line="+119"/>
        <source>What&apos;s New</source>
        <translation>מה חדש</translation>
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
        <translation>לא להציג שוב</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>WhatsNewWindowController</name>
    <message>
        <location filename="../OrvalinAppKit/Windows/WhatsNewWindowController.cpp" line="+114"/>
        <source>What&apos;s New</source>
        <comment>Title</comment>
        <extracomment>Title</extracomment>
        <translation>מה חדש</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountService</name>
    <message numerus="yes">
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+21"/>
        <source>That code is not right. %n more tries.</source>
        <extracomment>Sign-in by e-mail code; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>That code is not right. %n more try.</numerusform>
            <numerusform>That code is not right. %n more tries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <extracomment>Sign-in by e-mail code; %n is a number of minutes</extracomment>
        <translation>
            <numerusform>Too many tries with this address. Try again in %n minute.</numerusform>
            <numerusform>Too many tries with this address. Try again in %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
        <extracomment>Unlocking synced prompts; %n is how many tries are left</extracomment>
        <translation>
            <numerusform>That passcode is not right. %n more try before it is erased.</numerusform>
            <numerusform>That passcode is not right. %n more tries before it is erased.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlanceText</name>
    <message numerus="yes">
        <location filename="../OrvalinGlance/Sync/ConflictModel.cpp" line="+31"/>
        <source>%n vanel sets were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n vanel set was changed in two places</numerusform>
            <numerusform>%n vanel sets were changed in two places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n packs were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n pack was changed in two places</numerusform>
            <numerusform>%n packs were changed in two places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n prompts were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n prompt was changed in two places</numerusform>
            <numerusform>%n prompts were changed in two places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n things were changed in two places</source>
        <extracomment>Sync conflict screen, heading over a list; %n is the number, always 2 or more</extracomment>
        <translation>
            <numerusform>%n thing was changed in two places</numerusform>
            <numerusform>%n things were changed in two places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+122"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <extracomment>%@ is what the next question is about, such as &quot;your settings&quot;; %n how many questions follow it</extracomment>
        <translation>
            <numerusform>Next: %@, then %n more.</numerusform>
            <numerusform>Next: %@, then %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinGlance/Sync/TwinList.cpp" line="+36"/>
        <source>%n copies</source>
        <comment>How many times a vanel is on the flower</comment>
        <extracomment>%n is how many times the vanel is on the flower, always 2 or more</extracomment>
        <translation>
            <numerusform>%n copy</numerusform>
            <numerusform>%n copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+318"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <extracomment>%n is how many prompts the pack added, %1 the pack&apos;s name</extracomment>
        <translation>
            <numerusform>The prompt from %1 goes too. Prompts you wrote stay where they are. You can add %1 back later.</numerusform>
            <numerusform>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="+134"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body; %n is how many vanels the app&apos;s set holds</extracomment>
        <translation>
            <numerusform>The vanel on it goes too, for good.</numerusform>
            <numerusform>The %n vanels on it go too, for good.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="+287"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>Added %n prompt</numerusform>
            <numerusform>Added %n prompts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>In %n groups.</source>
        <extracomment>%n is how many groups the added prompts are in</extracomment>
        <translation>
            <numerusform>In %n group.</numerusform>
            <numerusform>In %n groups.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message numerus="yes">
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+83"/>
        <source>%n prompts</source>
        <extracomment>%n is how many prompts the pack holds</extracomment>
        <translation>
            <numerusform>%n prompt</numerusform>
            <numerusform>%n prompts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+298"/>
        <source>Show %n Hidden Vanels</source>
        <comment>Menu item</comment>
        <extracomment>Menu item that shows hidden vanels again; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>Show %n Hidden Vanel</numerusform>
            <numerusform>Show %n Hidden Vanels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncRunner</name>
    <message numerus="yes">
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+483"/>
        <source>%n synced records from other computers could not be read and were set aside.</source>
        <extracomment>Status line: synced records made on other computers could not be read and are kept aside</extracomment>
        <translation>
            <numerusform>%n synced record from another computer could not be read and was set aside.</numerusform>
            <numerusform>%n synced records from other computers could not be read and were set aside.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n from other computers</source>
        <extracomment>Status line, after the names of the records set aside: more, made on other computers</extracomment>
        <translation>
            <numerusform>%n from another computer</numerusform>
            <numerusform>%n from other computers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside; %1 names them</extracomment>
        <translation>
            <numerusform>%n synced record could not be read and was set aside: %1.</numerusform>
            <numerusform>%n synced records could not be read and were set aside: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more</extracomment>
        <translation>
            <numerusform>%n synced record is still set aside.</numerusform>
            <numerusform>%n synced records are still set aside.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message numerus="yes">
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+200"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountService</name>
    <message numerus="yes">
        <location filename="../OrvalinServices/Account/AccountFailure.cpp" line="+18"/>
        <source>That code is not right. %n more tries.</source>
        <translation>
            <numerusform>That code is not right. %n more try.</numerusform>
            <numerusform>That code is not right. %n more tries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Too many tries with this address. Try again in %n minutes.</source>
        <translation>
            <numerusform>Too many tries with this address. Try again in %n minute.</numerusform>
            <numerusform>Too many tries with this address. Try again in %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>That passcode is not right. %n more tries before it is erased.</source>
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
        <location line="+118"/>
        <source>Next: %@, then %n more.</source>
        <comment>Sync questions, what is next</comment>
        <translation>
            <numerusform>Next: %@, then %n more.</numerusform>
            <numerusform>Next: %@, then %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinGlance/Sync/TwinList.cpp" line="+35"/>
        <source>%n copies</source>
        <comment>How many times a vanel is on the flower</comment>
        <translation>
            <numerusform>%n copy</numerusform>
            <numerusform>%n copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowController.cpp" line="+295"/>
        <source>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</source>
        <translation>
            <numerusform>The prompt from %1 goes too. Prompts you wrote stay where they are. You can add %1 back later.</numerusform>
            <numerusform>The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerApps.cpp" line="+133"/>
        <source>The %n vanels on it go too, for good.</source>
        <extracomment>Alert body</extracomment>
        <translation>
            <numerusform>The vanel on it goes too, for good.</numerusform>
            <numerusform>The %n vanels on it go too, for good.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Settings/MainWindowControllerBackup.cpp" line="+279"/>
        <source>Added %n prompts</source>
        <translation>
            <numerusform>Added %n prompt</numerusform>
            <numerusform>Added %n prompts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>In %n groups.</source>
        <translation>
            <numerusform>In %n group.</numerusform>
            <numerusform>In %n groups.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PacksTab</name>
    <message numerus="yes">
        <location filename="../OrvalinUI/Settings/Packs/PacksTab.cpp" line="+81"/>
        <source>%n prompts</source>
        <translation>
            <numerusform>%n prompt</numerusform>
            <numerusform>%n prompts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message numerus="yes">
        <location filename="../OrvalinAppKit/Menus/StatusMenu.cpp" line="+277"/>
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
        <location filename="../OrvalinServices/Sync/SyncRunnerRun.cpp" line="+418"/>
        <source>%n synced records could not be read and were set aside: %1.</source>
        <extracomment>Status line: synced records that could not be read are kept aside</extracomment>
        <translation>
            <numerusform>%n synced record could not be read and was set aside: %1.</numerusform>
            <numerusform>%n synced records could not be read and were set aside: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n synced records are still set aside.</source>
        <extracomment>Status line: synced records named earlier are still kept aside</extracomment>
        <translation>
            <numerusform>%n synced record is still set aside.</numerusform>
            <numerusform>%n synced records are still set aside.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VanelEditor</name>
    <message numerus="yes">
        <location filename="../OrvalinUI/VanelEditor/VanelEditorModel.cpp" line="+199"/>
        <source>%Ln characters</source>
        <comment>Length of the document a vanel uses</comment>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
</context>
</TS>

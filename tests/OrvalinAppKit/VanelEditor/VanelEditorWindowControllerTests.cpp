/*
 * Drives the vanel editor's window controller over a repository on real JSON files and checks what
 * is stored and whether the editor closes. edit builds a window with a model and a view; tests act
 * through the view's fields and buttons or directly on the model. A successful save or delete
 * reaches the repository, calls onChanged and closes the window. Documents, keys and improved
 * texts arrive later, so tests wait for the model to change. Each edit replaces the window before
 * it, so model and view are fetched through the controller every time.
 */
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/BuiltInAI.h"
#include "OrvalinUI/VanelEditor/ImproveSection.h"
#include "OrvalinUI/VanelEditor/ScrollFreeContent.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorView.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VanelEditorWindowControllerTest : public ::testing::Test {
protected:
    VanelEditorWindowControllerTest()
    {
        // Set in the constructor body because `changes` is declared below the controller and gets
        // its zero only after the controller is built.
        controller.onChanged = [this] { ++changes; };
    }

    VanelEditorServices services()
    {
        // Document links are kept in the state folder, apart from the vanels in the store folder.
        // A test can therefore open either one on its own.
        return VanelEditorServices{DocumentReader(LocalDocumentLinks(JSONFileStore(state.path()))),
                                   keys, network, onDevice, applications, {}};
    }

    // Puts a vanel into the store at the next free slot of its group, or of the default board when
    // no group is given. A vanel named Fix gets the text "Fix: {{selection}}", so tests can tell
    // whose text they see.
    Vanel storedVanel(const QString& name, const std::optional<QUuid>& groupID = std::nullopt,
                      ActionType type = ActionType::insertTemplate)
    {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.boardID = repository.defaultBoard().id;
        vanel.name = name;
        vanel.iconSystemName = QStringLiteral("bolt");
        vanel.actionType = type;
        vanel.templateText = name + QStringLiteral(": {{selection}}");
        vanel.groupID = groupID;
        vanel.slot = groupID ? repository.nextFreeSlotInGroup(*groupID) : repository.nextFreeSlotIn(vanel.boardID);
        vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
        repository.upsert(vanel, true);
        // Reads the vanel back, so the test holds what the repository stored and not the draft
        // built here.
        return *repository.vanel(vanel.id);
    }

    // Keeps the first `count` vanels of the default board and deletes the rest; with that many or
    // fewer nothing happens. The loop runs over its own copy of the list, so the deletions do not
    // disturb it.
    void leaveOnly(qsizetype count)
    {
        const auto live = repository.vanelsIn(repository.defaultBoard().id);
        for (size_t i = count; i < live.size(); ++i)
            repository.deleteVanel(live[i].id);
    }

    // Both of these dereference what the controller holds, so call them only while an editor is
    // open. After a save or delete that closed it, they must not be used.
    VanelEditorModel& model() { return *controller.model(); }
    VanelEditorView& view() { return *controller.view(); }

    TemporaryFolder store;
    TemporaryFolder state;
    VanelRepository repository{JSONFileStore(store.path())};
    FakeKeychain keychain;
    AIKeyStore keys{keychain};
    QNetworkAccessManager network;
    FakeOnDeviceModel onDevice;
    FakeInstalledApplications applications;
    // services() runs while this member is being built and reads the state folder, keys, network
    // and fakes, so all of them must stay declared above it.
    VanelEditorWindowController controller{repository, services()};
    int changes = 0;
};

} // namespace

TEST_F(VanelEditorWindowControllerTest, AddingSavesRevisionOneAtTheFirstFreeSlot)
{
    const QUuid board = repository.defaultBoard().id;
    const auto before = repository.vanelsIn(board);
    ASSERT_FALSE(before.empty());
    // Opens a gap among the slots in use. The slot the repository then offers is noted before the
    // save takes it.
    repository.deleteVanel(before.front().id);
    const qint64 freeSlot = repository.nextFreeSlotIn(board);

    controller.edit(std::nullopt);
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("New Vanel"));
    // A vanel not yet stored has nothing to delete, so the button is absent and the view returns
    // null.
    EXPECT_EQ(view().deleteButton(), nullptr);
    EXPECT_EQ(view().saveButton().text(), QStringLiteral("Add Vanel"));
    // Typed and clicked through the widgets, which also covers the wiring from the view to the
    // model and the controller.
    QTest::keyClicks(view().findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Research"));
    QTest::mouseClick(&view().saveButton(), Qt::LeftButton);

    const auto after = repository.vanelsIn(board);
    const auto added = std::find_if(after.begin(), after.end(), [](const Vanel& v) { return v.name == "Research"; });
    ASSERT_NE(added, after.end());
    EXPECT_EQ(added->revision, 1);
    EXPECT_EQ(added->slot, freeSlot);
    EXPECT_TRUE(added->isEnabled);
    // The text was never touched, so this is what the editor starts a new vanel with: two line
    // breaks and the placeholder.
    EXPECT_EQ(added->templateText, QStringLiteral("\n\n{{selection}}"));
    // Options left alone are stored as absent, not as false.
    EXPECT_FALSE(added->pressesReturn.has_value());
    EXPECT_FALSE(added->typesInsteadOfPaste.has_value());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller.window(), nullptr);
}

TEST_F(VanelEditorWindowControllerTest, AddWorkflowStartsEmptyAndAnActionTypeWithAVanelChangesNothing)
{
    // The action type passed in applies to a new vanel only. It also decides the starting text: a
    // link starts empty, where a plain new vanel starts with the placeholder.
    controller.edit(std::nullopt, ActionType::openURL);
    EXPECT_EQ(model().actionType(), ActionType(ActionType::openURL));
    EXPECT_EQ(model().templateText(), QString());
    const Vanel fix = storedVanel(QStringLiteral("Fix"));
    // The vanel's own type and text win over the action type passed beside it.
    controller.edit(fix, ActionType::openURL);
    EXPECT_EQ(model().actionType(), ActionType(ActionType::insertTemplate));
    EXPECT_EQ(model().templateText(), fix.templateText);
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Edit Fix"));
}

TEST_F(VanelEditorWindowControllerTest, GroupsOfferedAreTheBoardsGroupsButNeverItself)
{
    const Vanel writing = storedVanel(QStringLiteral("Writing"), std::nullopt, ActionType::group);
    const Vanel coding = storedVanel(QStringLiteral("Coding"), std::nullopt, ActionType::group);
    controller.edit(writing);
    // Both groups are on the board, but the one being edited is left out, since a group cannot be
    // put into itself.
    ASSERT_EQ(model().groups.size(), 1u);
    EXPECT_EQ(model().groups[0].id, coding.id);
}

TEST_F(VanelEditorWindowControllerTest, MovingToAnotherGroupTakesItsFirstFreeSlot)
{
    const Vanel writing = storedVanel(QStringLiteral("Writing"), std::nullopt, ActionType::group);
    const Vanel coding = storedVanel(QStringLiteral("Coding"), std::nullopt, ActionType::group);
    storedVanel(QStringLiteral("In coding"), coding.id);
    // The first vanel put into Writing; the one stored after it takes a further slot. If a save
    // without a move looked for a free slot again, the slot would change and the first case would
    // fail.
    const Vanel member = storedVanel(QStringLiteral("Draft"), writing.id);
    storedVanel(QStringLiteral("Second draft"), writing.id);
    struct Case {
        std::optional<QUuid> group;
        qint64 slot;
    };
    // The cases run in order on one vanel. It first stays in Writing and keeps its slot, then
    // moves to Coding, where slot 0 is taken and it gets 1, and at last leaves its groups for the
    // board. The board's free slot is worked out here, before any of the moves.
    const Case cases[] = {
        {writing.id, member.slot},
        {coding.id, 1},
        {std::nullopt, repository.nextFreeSlotIn(member.boardID)},
    };
    for (const Case& c : cases) {
        // Takes the vanel from the repository again, because the round before has changed its
        // group, slot and name.
        controller.edit(*repository.vanel(member.id));
        model().setGroupID(c.group);
        // Gives the save something to write even in the first case, where the group stays the
        // same.
        model().setName(model().name() + u'!');
        model().save();
        const Vanel saved = *repository.vanel(member.id);
        EXPECT_EQ(saved.groupID, c.group);
        EXPECT_EQ(saved.slot, c.slot);
    }
}

TEST_F(VanelEditorWindowControllerTest, ReturnAndTypingAreStoredOnlyWhereTheActionAllowsThem)
{
    struct Case {
        ActionType type;
        bool pressesReturn;
        bool typesInstead;
        std::optional<bool> storedReturn;
        std::optional<bool> storedTyping;
    };
    // Only a true value the action can use is stored; everything else becomes absent. Copying to
    // the clipboard drops both options even when they are switched on. In the last case Return is
    // absent because it was off, so that row says nothing about whether replacing allows it.
    const Case cases[] = {
        {ActionType::insertTemplate, true, true, true, true},
        {ActionType::insertTemplate, false, false, std::nullopt, std::nullopt},
        {ActionType::copyToClipboard, true, true, std::nullopt, std::nullopt},
        {ActionType::replaceSelection, false, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        controller.edit(std::nullopt);
        model().setName(QStringLiteral("Options"));
        model().setActionType(c.type);
        model().setPressesReturn(c.pressesReturn);
        model().setTypesInsteadOfPaste(c.typesInstead);
        model().save();
        const auto live = repository.vanelsIn(repository.defaultBoard().id);
        const auto saved = std::find_if(live.begin(), live.end(), [](const Vanel& v) { return v.name == "Options"; });
        ASSERT_NE(saved, live.end());
        EXPECT_EQ(saved->pressesReturn, c.storedReturn) << c.type.rawValue().toStdString();
        EXPECT_EQ(saved->typesInsteadOfPaste, c.storedTyping) << c.type.rawValue().toStdString();
        // The search above goes by name, so this vanel has to go before the next case saves
        // another with the same name.
        repository.deleteVanel(saved->id);
    }
}

TEST_F(VanelEditorWindowControllerTest, DeleteIsRefusedWhileTheDefaultBoardHasFewerThanTwoVanels)
{
    leaveOnly(1);
    const Vanel last = repository.vanelsIn(repository.defaultBoard().id).front();
    controller.edit(last);
    ASSERT_NE(view().deleteButton(), nullptr);
    QTest::mouseClick(view().deleteButton(), Qt::LeftButton);
    // The alert is a child of the editor's window and does not block: the click returns and the
    // test can look at it while it is open.
    auto* alert = controller.window()->findChild<QMessageBox*>(QStringLiteral("keepOneVanel"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Keep at least one vanel"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Your flower needs a vanel on it to click."));
    // A refusal changes nothing: the vanel stays, no change is reported and the editor remains
    // open.
    EXPECT_FALSE(repository.vanel(last.id)->deletedAt.has_value());
    EXPECT_EQ(changes, 0);
    EXPECT_NE(controller.window(), nullptr);
    alert->close();

    storedVanel(QStringLiteral("Second"));
    // The same button in the same window now works, so the vanels are counted at the click and not
    // when the editor opens.
    QTest::mouseClick(view().deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(repository.vanel(last.id)->deletedAt.has_value());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller.window(), nullptr);
}

TEST_F(VanelEditorWindowControllerTest, SaveAsNewNamesTheImprovedVanelAndKeepsTheEditorOpen)
{
    struct Case {
        QString name;
        QString expected;
    };
    // An empty name falls back to "Prompt", and white space around a name is trimmed before the
    // ending is added, so "  Summary \n" becomes "Summary improved".
    const Case cases[] = {
        {QString(), QStringLiteral("Prompt improved")},
        {QStringLiteral("  Summary \n"), QStringLiteral("Summary improved")},
    };
    const QUuid board = repository.defaultBoard().id;
    for (const Case& c : cases) {
        controller.edit(std::nullopt);
        model().setName(c.name);
        model().setIcon(QStringLiteral("flag"));
        // Puts the improved text and the result phase straight into the model, so no AI is asked
        // in this test.
        model().setImprovedText(QStringLiteral("Better {{selection}}"));
        model().setImprovePhase(ImprovePhase::result);
        // Noted before the save takes it. The new vanel is then found by this slot, because its
        // name is the very thing being tested.
        const qint64 slot = repository.nextFreeSlotIn(board);
        model().saveImprovedAsNew();
        const auto live = repository.vanelsIn(board);
        const auto saved = std::find_if(live.begin(), live.end(), [&](const Vanel& v) { return v.slot == slot; });
        ASSERT_NE(saved, live.end());
        EXPECT_EQ(saved->name, c.expected);
        EXPECT_EQ(saved->templateText, QStringLiteral("Better {{selection}}"));
        EXPECT_EQ(saved->iconSystemName, QStringLiteral("flag"));
        EXPECT_EQ(saved->actionType, ActionType(ActionType::insertTemplate));
        EXPECT_EQ(saved->revision, 1);
        // Unlike an ordinary save, this leaves the window and the improved text's phase as they
        // were, so the user can go on from there.
        EXPECT_NE(controller.window(), nullptr);
        EXPECT_EQ(model().improvePhase(), ImprovePhase::result);
    }
}

TEST_F(VanelEditorWindowControllerTest, AnEditMadeElsewhereWhileTheEditorIsOpenSurvivesItsSave)
{
    const Vanel fix = storedVanel(QStringLiteral("Fix"));
    // The editor now holds the vanel as it was before the two changes that follow.
    controller.edit(fix);
    // The ring moves it to the first place in this process meanwhile.
    repository.move(fix.id, 0);
    const qint64 movedSlot = repository.vanel(fix.id)->slot;
    // Makes sure the move really changed the slot; otherwise the slot check at the end would pass
    // without proving anything.
    ASSERT_NE(movedSlot, fix.slot);

    // The MCP server answers over the same store folder with a repository of its own.
    PromptMCPServer server(QStringLiteral("1.0"),
                           [&] { return std::make_unique<VanelRepository>(JSONFileStore(store.path())); });
    const auto reply = server.handle(QStringLiteral(
        R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"edit_prompt",)"
        R"("arguments":{"name":"Fix","prompt":"Fix the spelling of {{selection}}"}}})"));
    ASSERT_TRUE(reply.has_value());
    // A tool that fails still sends a reply, with isError set inside it, so having a reply does
    // not show that the edit was made.
    ASSERT_FALSE(reply->contains(QStringLiteral("\"isError\":true"))) << reply->toStdString();

    const qint64 storedRevision = VanelRepository(JSONFileStore(store.path())).vanel(fix.id)->revision;
    // Only the icon is changed in the editor. The save must therefore write the icon and take the
    // text and slot from the store, not from the copy it opened with.
    model().setIcon(QStringLiteral("flag"));
    model().save();

    // Read by a fresh repository from the files, so the values are those on disk.
    const Vanel saved = *VanelRepository(JSONFileStore(store.path())).vanel(fix.id);
    EXPECT_EQ(saved.templateText, QStringLiteral("Fix the spelling of {{selection}}"));
    EXPECT_EQ(saved.iconSystemName, QStringLiteral("flag"));
    EXPECT_EQ(saved.slot, movedSlot);
    // The revision counts on from the stored one, which already includes the move and the server's
    // edit, and not from the one the editor opened with.
    EXPECT_EQ(saved.revision, storedRevision + 1);
}

TEST_F(VanelEditorWindowControllerTest, ADocumentLinkedHereIsRecordedAsLinkedOnThisComputer)
{
    const QString path = state.path() + QStringLiteral("/notes.md");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Write a haiku about {{selection}}\n");
    file.close();
    // A second reader over the same state folder. It knows of a link only once that link has been
    // written there.
    const DocumentReader reader(LocalDocumentLinks(JSONFileStore(state.path())));

    controller.edit(std::nullopt);
    model().setName(QStringLiteral("Haiku"));
    model().useDocument(path);
    // The document is read in the background, so the link and the text show up in the model some
    // time after the call.
    ASSERT_TRUE(waitUntil([&] { return model().linkedDocument().has_value(); }));
    // The line break at the end of the file is dropped.
    EXPECT_EQ(model().templateText(), QStringLiteral("Write a haiku about {{selection}}"));
    EXPECT_FALSE(reader.text(*model().linkedDocument()).has_value()) << "not linked before it is saved";
    model().save();

    const auto live = repository.vanelsIn(repository.defaultBoard().id);
    const auto saved = std::find_if(live.begin(), live.end(), [](const Vanel& v) { return v.name == "Haiku"; });
    ASSERT_NE(saved, live.end());
    ASSERT_TRUE(saved->linkedDocument.has_value());
    // The same reader that gave nothing before the save now follows the link to the text, so
    // saving is what records it.
    EXPECT_EQ(reader.text(*saved->linkedDocument), QStringLiteral("Write a haiku about {{selection}}"));
}

// A document that gives no text says why in the reader's own words: an
// OpenDocument file over the size bound is too large, not wordless.
TEST_F(VanelEditorWindowControllerTest, ADocumentThatGivesNoTextSaysWhy)
{
    const QString large = state.path() + QStringLiteral("/Big.odt");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the bound. Resizing gives the file that size without writing megabytes of
    // content.
    ASSERT_TRUE(file.resize(DocumentReader::maximumFileSize + 1));
    file.close();
    // The file has bytes but only white space, which counts as holding no text.
    state.write(QStringLiteral("Blank.md"), " \n\t\n");
    struct Case {
        QString path;
        QString problem;
    };
    // The last file is never created. Its message is still about the older Word format and not
    // about a missing file, so the refusal goes by the file's name.
    const Case cases[] = {
        {large, QStringLiteral("\u201CBig.odt\u201D is larger than 8 MB, so Orvalin does not read it.")},
        {state.path() + QStringLiteral("/Blank.md"), QStringLiteral("\u201CBlank.md\u201D holds no text.")},
        {state.path() + QStringLiteral("/Old.doc"),
         QStringLiteral("\u201COld.doc\u201D is in the older Word format, which Orvalin cannot read. Save it as "
                        ".docx and link it again.")},
    };
    controller.edit(std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Clears the message of the case before, or the wait below would end at once on the old
        // one.
        model().setDocumentProblem(std::nullopt);
        model().useDocument(c.path);
        ASSERT_TRUE(waitUntil([&] { return model().documentProblem().has_value(); }));
        EXPECT_EQ(model().documentProblem(), c.problem);
        EXPECT_FALSE(model().linkedDocument());
    }
}

// The chooser offers what is read: the older Word format would only be refused.
TEST(VanelEditorDocumentChooserTest, OffersTheKindsThatAreRead)
{
    const QString filter = VanelEditorWindowController::documentFilter();
    // Takes what stands between the first opening bracket and the next closing one, so "Documents
    // (*.md *.txt)" would give "*.md *.txt". The name in front of the brackets is not checked.
    const QString patterns = filter.section(u'(', 1).section(u')', 0, 0);
    EXPECT_EQ(patterns.split(u' '),
              QStringList({"*.docx", "*.rtf", "*.rtfd", "*.odt", "*.md", "*.markdown", "*.txt", "*.text"}));
}

TEST_F(VanelEditorWindowControllerTest, ImproveRouteAndItsFailures)
{
    // No provider chosen and the on-device model available: built in.
    onDevice.available = true;
    onDevice.answer = QStringLiteral("Shorter: {{selection}}");
    controller.edit(std::nullopt);
    EXPECT_EQ(model().improveRoute(), ImproveRoute::builtIn);
    model().setTemplateText(QStringLiteral("Make {{selection}} short"));
    model().onImprove();
    ASSERT_TRUE(waitUntil([&] { return model().improvePhase() == ImprovePhase::result; }));
    EXPECT_EQ(model().improvedText(), QStringLiteral("Shorter: {{selection}}"));

    // With no answer set the on-device model returns nothing, which has to end in a failure with a
    // message and not in an empty result.
    onDevice.answer.reset();
    model().tryImproveAgain();
    ASSERT_TRUE(waitUntil([&] { return model().improvePhase() == ImprovePhase::failed; }));
    EXPECT_EQ(model().improveError(), BuiltInAI::noAnswer().message);

    // A provider chosen, its key stored: the route moves to the own key once
    // the keyring answers; a key removed meanwhile fails with the hint.
    Settings settings = repository.settings();
    settings.aiProvider = AIProvider::anthropic;
    repository.update(settings);
    // The fake keychain files a key under the service and the provider's name, which is where the
    // key store looks for it.
    keychain.items[{AIKeyStore::service, QStringLiteral("anthropic")}] = "sk-test";
    // With the on-device model off, the built-in route is out and cannot hide the move to the
    // user's own key.
    onDevice.available = false;
    controller.edit(std::nullopt);
    // The window opens without waiting for the keyring. Until it answers, the route is the one
    // that needs no key.
    EXPECT_EQ(model().improveRoute(), ImproveRoute::copyRequest);
    ASSERT_TRUE(waitUntil([&] { return model().improveRoute() == ImproveRoute::ownKey; }));
    // The route has already settled on the own key and is not worked out again here. The key is
    // looked up once more when improving starts, and that is where its absence shows.
    keychain.items.clear();
    model().onImprove();
    // The failure is not known at once: the phase is improving until the keyring has answered.
    EXPECT_EQ(model().improvePhase(), ImprovePhase::improving);
    ASSERT_TRUE(waitUntil([&] { return model().improvePhase() == ImprovePhase::failed; }));
    EXPECT_EQ(model().improveError(), QStringLiteral("Add an AI key in Settings, AI to use your own key."));
}

TEST_F(VanelEditorWindowControllerTest, ASecondEditClosesTheFirstWindow)
{
    controller.edit(std::nullopt);
    // A QPointer turns null when its object is destroyed, so it can be asked about a window that
    // may be gone.
    QPointer<QDialog> first = controller.window();
    controller.edit(std::nullopt, ActionType::launchApp);
    // A deferred delete waits for an event loop, and none is running here, so those events are
    // sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_EQ(model().actionType(), ActionType(ActionType::launchApp));
}

// The window is as tall as its content, up to the room the screen leaves:
// then the form scrolls and Delete, Cancel and Save stay on screen.
TEST_F(VanelEditorWindowControllerTest, TheWindowFitsTheScreenItsFormScrollsAndItFollowsItsContent)
{
    controller.edit(storedVanel(QStringLiteral("Tall")));
    QDialog& window = *controller.window();
    // The screen and the frame are of use only once the window is shown.
    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    const QRect screen = window.screen()->availableGeometry();
    // The rest needs a form too tall for the screen. On a larger screen the test stops here rather
    // than pass with nothing to scroll.
    ASSERT_GT(view().fittingSize().height(), screen.height()) << "a form taller than this screen";
    EXPECT_EQ(window.width(), VanelEditorView::editorWidth);
    // Equal limits fix the size, so the user cannot drag the window larger or smaller.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    for (QPushButton* button : {view().deleteButton(), &view().cancelButton(), &view().saveButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
            << button->text().toStdString();
    }
    QScrollBar& scrolling = *view().formScroll().verticalScrollBar();
    ASSERT_GT(scrolling.maximum(), 0);
    // Scrolled to the very end, the form's lower edge must meet the lower edge of the viewport. A
    // form 1200 high in a viewport of 700 scrolls by 500, which puts its end at 700; a larger
    // value would mean that the last part is cut off.
    scrolling.setValue(scrolling.maximum());
    const QWidget& viewport = *view().formScroll().viewport();
    EXPECT_EQ(view().form().mapTo(&viewport, QPoint(0, view().form().height())).y(), viewport.height())
        << "the form's end comes into view";
    ViewRender::savePng(window.grab().toImage(), QStringLiteral("vanel-editor-short-screen"));

    // A group needs little room: the window shrinks to it, with nothing to scroll.
    const int tall = window.height();
    model().chooseAction(ActionType::group);
    // The window takes its new height a little after the model changes, so both directions wait
    // for it.
    ASSERT_TRUE(waitUntil([&] { return window.height() < tall; }));
    EXPECT_EQ(window.height(), view().fittingSize().height());
    // The form now fits whole, so the window has its natural height and the scroll bar no range
    // left.
    EXPECT_EQ(scrolling.maximum(), 0);
    model().chooseAction(ActionType::insertTemplate);
    // Growing again must stop at the same height as before, which is the room the screen leaves.
    ASSERT_TRUE(waitUntil([&] { return window.height() == tall; }));
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

// A store that cannot write keeps the editor open with the reason; the same
// click once it can write again saves and closes.
TEST_F(VanelEditorWindowControllerTest, AWriteTheStoreRefusesKeepsTheEditorOpenWithTheReason)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    const Vanel fix = storedVanel(QStringLiteral("Fix"));
    // Leaves at least two vanels on the board, so the delete below is refused by the store and not
    // by the rule to keep one.
    storedVanel(QStringLiteral("Second"));
    // The button is found through a function because every edit builds a new view. `stored` tells
    // whether the change has reached the vanel on disk.
    struct Case {
        const char* what;
        std::function<QAbstractButton*(VanelEditorView&)> button;
        QString title;
        std::function<bool(const Vanel&)> stored;
    };
    // Both cases use the same vanel, so the delete has to come last.
    const Case cases[] = {
        {"save", [](VanelEditorView& v) { return &v.saveButton(); }, QStringLiteral("Your vanel was not saved"),
         [](const Vanel& v) { return v.name == QStringLiteral("Fix again") && !v.deletedAt; }},
        {"delete", [](VanelEditorView& v) { return v.deleteButton(); }, QStringLiteral("Your vanel was not deleted"),
         [](const Vanel& v) { return v.deletedAt.has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller.edit(*repository.vanel(fix.id));
        auto* name = view().findChild<QLineEdit*>(QStringLiteral("name"));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Fix again"));
        {
            // The folder is read-only just until the end of this block. The click has to fall
            // inside it, and the second click outside.
            ReadOnlyFolder readOnly(store.path());
            QTest::mouseClick(c.button(view()), Qt::LeftButton);
        }
        ASSERT_NE(controller.window(), nullptr);
        auto* alert = controller.window()->findChild<QMessageBox*>(QStringLiteral("notWritten"));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), c.title);
        EXPECT_EQ(alert->informativeText(), message(StoreFileError::notWritten));
        // A fresh repository reads the files, so a change that exists only in memory does not pass
        // for a stored one.
        EXPECT_FALSE(c.stored(*VanelRepository(JSONFileStore(store.path())).vanel(fix.id)));

        // Nothing is typed again before this click, so the editor must have kept the new name
        // through the failed write.
        QTest::mouseClick(c.button(view()), Qt::LeftButton);
        EXPECT_EQ(controller.window(), nullptr);
        EXPECT_TRUE(c.stored(*VanelRepository(JSONFileStore(store.path())).vanel(fix.id)));
    }
}

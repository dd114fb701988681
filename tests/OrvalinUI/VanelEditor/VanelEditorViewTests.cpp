/*
 * These tests work the editor through its real widgets, laid out but kept off the screen.
 * ShownEditor builds the model, lets the test prepare it, and then builds the view on top. Tests
 * click and type on children found by object name and check the model, or change the model and
 * check the widgets, because each side has to follow the other. File and app choosers, the
 * document reader and the improve request are replaced by lambdas, so no dialog opens and no
 * answer has to be waited for.
 */
#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinUI/VanelEditor/ImproveSection.h"
#include "OrvalinUI/VanelEditor/InstructionField.h"
#include "OrvalinUI/VanelEditor/ResizeStrip.h"
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"
#include "OrvalinUI/VanelEditor/ScrollFreeContent.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorView.h"
#include "OrvalinUI/VanelEditor/WorkflowTargetField.h"
#include "tests/OrvalinUI/Ring/AccentPixels.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/ViewRender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The accent handed to each view. The icon test tells a chosen symbol from the others by whether
// it has pixels in the accent.
const QColor orange = QColor::fromRgbF(0.76f, 0.38f, 0.10f);

// An editor view shown offscreen, laid out at its own size.
struct ShownEditor {
    // The model and the choosers are declared before the view and so are destroyed after it; the
    // view is built on both and must not outlive them.
    VanelEditorModel model;
    VanelEditorChoosers choosers;
    std::unique_ptr<VanelEditorView> view;

    // The prepare step runs when the model exists but the view does not. Whatever the view looks
    // at while it is being built, such as groups or onDelete, has to be set there.
    explicit ShownEditor(const std::optional<Vanel>& vanel, std::function<void(ShownEditor&)> prepare = {})
        : model(vanel)
    {
        if (prepare)
            prepare(*this);
        view = std::make_unique<VanelEditorView>(model, choosers, orange);
        // Lets show() mark the widgets visible and lay them out without opening a window. Without
        // show(), isVisible would be false for the children whatever state the form was in.
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
        settle();
    }

    // Pending layout work is finished first, so that fittingSize is asked of an up-to-date form;
    // the second round then lets the children take up the new size.
    void settle()
    {
        QApplication::processEvents();
        view->resize(view->fittingSize());
        QApplication::processEvents();
    }

    // Throws when the name is missing, so the test fails with that name instead of crashing on a
    // null pointer. Hidden children are found as well, which is why tests check isVisible
    // separately.
    template <class T>
    T& find(const QString& name) const
    {
        T* child = view->findChild<T*>(name);
        if (!child)
            throw std::runtime_error("no child named " + name.toStdString());
        return *child;
    }

    // Near the leading edge, where a radio button's or check box's label starts.
    void click(const QString& name) const
    {
        auto& button = find<QAbstractButton>(name);
        // The point lies 8 pixels in, or at the middle of a button narrower than 16: a width of 10
        // gives 5. Clicking the centre of a wide radio button could land beyond its label, where
        // it does not react.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(qMin(8, button.width() / 2), button.height() / 2));
    }

    QString render(const QString& name)
    {
        // A test may have shown or hidden sections since the last layout, so the view is fitted
        // again before its picture is taken.
        settle();
        return ViewRender::savePng(view->grab().toImage(), name);
    }
};

} // namespace

// With no groups to choose from there is no Group section, and without an onDelete callback there
// is no delete button at all rather than a disabled one. The default instruction is already
// acceptable, so typing a name is enough to enable the save button.
TEST(VanelEditorView, ANewVanelShowsItsSectionsInOrderAndOffersNoDelete)
{
    ShownEditor editor(std::nullopt);
    EXPECT_EQ(editor.view->form().shownSections(),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Icon"), QStringLiteral("Instruction"),
                           QStringLiteral("Improve"), QStringLiteral("What happens"), QStringLiteral("Options"),
                           QStringLiteral("What gets inserted")}));
    EXPECT_EQ(editor.view->deleteButton(), nullptr);
    EXPECT_EQ(editor.view->saveButton().text(), QStringLiteral("Add Vanel"));
    EXPECT_FALSE(editor.view->saveButton().isEnabled());
    QTest::keyClicks(&editor.find<QLineEdit>(QStringLiteral("name")), QStringLiteral("Research"));
    EXPECT_EQ(editor.model.name(), QStringLiteral("Research"));
    EXPECT_TRUE(editor.view->saveButton().isEnabled());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-new")).isEmpty());
}

// The sections come from the action and from whether any group exists. A group shows neither an
// instruction nor a Group section for itself, a link swaps the instruction for its own field, and
// Options appears for replacing but not for copying. The action strings double as the object names
// of the radio buttons, which is how the click finds them.
TEST(VanelEditorView, SectionsFollowTheChosenAction)
{
    Vanel group = storedVanel(QStringLiteral("Writing"), QString(), ActionType::group);
    struct Case {
        const char* action;
        QStringList sections;
    };
    const Case cases[] = {
        {"group", {"Name", "Icon", "Inside it", "What happens"}},
        {"open_url", {"Name", "Icon", "Link", "What happens", "Group"}},
        {"ai_transform", {"Name", "Icon", "Instruction", "What happens", "Group", "What gets sent to AI"}},
        {"copy_to_clipboard", {"Name", "Icon", "Instruction", "Improve", "What happens", "Group", "What gets copied"}},
        {"replace_selection",
         {"Name", "Icon", "Instruction", "Improve", "What happens", "Options", "Group", "What replaces your selection"}},
    };
    for (const Case& c : cases) {
        // One group is put in before the view is built, so that the Group section can show up for
        // the actions that allow it.
        ShownEditor editor(std::nullopt, [&](ShownEditor& e) { e.model.groups = {group}; });
        editor.click(QString::fromLatin1(c.action));
        EXPECT_EQ(editor.view->form().shownSections(), c.sections) << c.action;
    }
}

TEST(VanelEditorView, DefaultInstructionEmptiesForALinkAndComesBack)
{
    ShownEditor editor(std::nullopt);
    editor.click(QStringLiteral("open_url"));
    EXPECT_EQ(editor.model.templateText(), QString());
    auto& link = editor.find<QLineEdit>(QStringLiteral("linkTarget"));
    EXPECT_TRUE(link.isVisible());
    EXPECT_EQ(link.text(), QString());
    EXPECT_FALSE(link.placeholderText().isEmpty());
    QTest::keyClicks(&link, QStringLiteral("https://example.org/?q={{selection}}"));
    EXPECT_EQ(editor.model.templateText(), QStringLiteral("https://example.org/?q={{selection}}"));
    QTest::keyClicks(&editor.find<QLineEdit>(QStringLiteral("name")), QStringLiteral("Look up"));
    EXPECT_TRUE(editor.view->saveButton().isEnabled());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-workflow-link")).isEmpty());

    link.clear();
    // A link follows the same variable rules as an instruction: an unknown name such as
    // "{{words}}" blocks saving, although the vanel has a name and the link is not empty.
    QTest::keyClicks(&link, QStringLiteral("https://example.org/?q={{words}}"));
    EXPECT_FALSE(editor.view->saveButton().isEnabled());

    // The text has to be empty before the action changes, because a typed link would be kept as
    // the user's own words and the default would not come back.
    link.clear();
    editor.model.setTemplateText(QString());
    editor.click(QStringLiteral("insert_template"));
    EXPECT_EQ(editor.model.templateText(), VanelEditorModel::defaultTemplate);
    // The instruction box was out of use while the link field was shown, and has to have caught up
    // with the model when it returns.
    EXPECT_EQ(editor.view->form().instruction().box().text(), VanelEditorModel::defaultTemplate);
}

// The rows build on one another, because the same box is dragged each time. It first hits the
// lower bound of 96, then 96 + 1000 is held at 560, 560 - 60 gives 500, 500 - 400 gives 100, and a
// drag of 0 keeps 100.
TEST(VanelEditorView, ResizeStripKeepsTheBoxWithinItsBounds)
{
    ShownEditor editor(std::nullopt);
    ResizeStrip& strip = editor.view->form().instruction().strip();
    RoundedTextBox& box = editor.view->form().instruction().box();
    const QPoint middle = strip.rect().center();
    const auto drag = [&](int dy) {
        QTest::mousePress(&strip, Qt::LeftButton, {}, middle);
        // Two moves within one drag check that the height follows the distance from the press and
        // does not add the moves up. For -60 the moves are at -30 and -60; added together they
        // would take off 90 and give 470 instead of 500.
        QTest::mouseMove(&strip, middle + QPoint(0, dy / 2));
        QTest::mouseMove(&strip, middle + QPoint(0, dy));
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, middle + QPoint(0, dy));
        return box.height();
    };
    struct Case {
        int dy;
        int expected;
    };
    const Case cases[] = {{-100, 96}, {1000, 560}, {-60, 500}, {-400, 100}, {0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(drag(c.dy), c.expected) << c.dy;
    // The same bounds checked on the bare calculation: 120 - 100 is 20 and is raised to 96, while
    // 120 + 1000 is 1120 and is cut to 560.
    EXPECT_DOUBLE_EQ(ResizeStrip::draggedHeight(120, -100), 96);
    EXPECT_DOUBLE_EQ(ResizeStrip::draggedHeight(120, 1000), 560);
}

TEST(VanelEditorView, AChipGoesAtTheVeryEndWhereverTheCursorIs)
{
    ShownEditor editor(std::nullopt);
    RoundedTextBox& box = editor.view->form().instruction().box();
    box.editor().clear();
    QTest::keyClicks(&box.editor(), QStringLiteral("Summarise"));
    // The cursor is moved to the start on purpose. A chip inserted at the cursor would give
    // "{{date}}Summarise", so the expected text proves that it goes to the end.
    box.editor().moveCursor(QTextCursor::Start);
    editor.click(QStringLiteral("{{date}}"));
    EXPECT_EQ(editor.model.templateText(), QStringLiteral("Summarise{{date}}"));
    EXPECT_EQ(box.text(), QStringLiteral("Summarise{{date}}"));
}

// A long instruction is read from its first line, not scrolled to its last.
TEST(VanelEditorView, ALongInstructionOpensAtItsStart)
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Step %1 of a long instruction.").arg(i);
    // The 60 lines are there from the start, as for a stored vanel being opened, because the test
    // is about where the box stands before the user has touched it.
    ShownEditor editor(storedVanel(QStringLiteral("Long"), lines.join(u'\n')));
    QPlainTextEdit& box = editor.view->form().instruction().box().editor();
    ASSERT_GT(box.verticalScrollBar()->maximum(), 0) << "the instruction fits: nothing to scroll";
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-long-instruction")).isEmpty());

    // A chip carries the text on: the cursor follows it to the end.
    editor.click(QStringLiteral("{{date}}"));
    EXPECT_EQ(box.textCursor().position(), box.toPlainText().size());
}

TEST(VanelEditorView, ChipsWrapLikeWordsWhenTheRowIsNarrow)
{
    ShownEditor editor(std::nullopt);
    auto& row = editor.find<QWidget>(QStringLiteral("chipRow"));
    QLayout* flow = row.layout();
    // Stops the test if the number differs, since the checks below index the chips and rely on
    // there being more than two.
    ASSERT_EQ(flow->count(), 5);
    std::vector<QWidget*> chips;
    for (int i = 0; i < flow->count(); ++i)
        chips.push_back(flow->itemAt(i)->widget());
    EXPECT_EQ(chips.front()->objectName(), QStringLiteral("{{selection}}"));

    // At the editor's own width the five chips share one row, in table order.
    for (std::size_t i = 1; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->y(), chips[0]->y());
        // QRect's right() is the last pixel inside, one less than x plus width, hence the + 1; the
        // 5 is the spacing. A chip at x 0 that is 80 wide has its right at 79, so the next one is
        // expected at 85, give or take a pixel.
        EXPECT_NEAR(chips[i]->x(), chips[i - 1]->geometry().right() + 1 + 5, 1);
    }
    // Room for two chips only: the third starts the next row, one row's height and the spacing lower.
    const int twoWide = chips[0]->sizeHint().width() + 5 + chips[1]->sizeHint().width();
    // The layout is given the narrow width directly, so the wrapping is tested without squeezing
    // the whole editor.
    flow->setGeometry(QRect(0, 0, twoWide, flow->heightForWidth(twoWide)));
    EXPECT_EQ(chips[1]->y(), chips[0]->y());
    EXPECT_EQ(chips[2]->x(), 0);
    EXPECT_NEAR(chips[2]->y(), chips[0]->y() + chips[0]->height() + 5, 1);
    // Two rows and the spacing between them need more than two chip heights, while at a width of
    // 10000 everything fits in one row and needs exactly one.
    EXPECT_GT(flow->heightForWidth(twoWide), 2 * chips[0]->height());
    EXPECT_EQ(flow->heightForWidth(10000), chips[0]->height());
}

// Goes through the whole life of a link. Choosing a file locks the box, shows the document row and
// hides the chips, since inserting a variable would change text that belongs to the file. Going
// back to typing unlocks the box and keeps the document's words as the starting text.
TEST(VanelEditorView, ALinkedDocumentMakesTheBoxReadOnlyUntilTypedHere)
{
    const QString path = QStringLiteral("/home/me/Documents/A rather long file name for notes.md");
    QStringList asked;
    ShownEditor editor(std::nullopt, [&](ShownEditor& e) {
        // Takes the place of the file dialog and records that it was asked, so the test can tell
        // one click from several.
        e.choosers.chooseDocument = [&](QWidget*) {
            asked << QStringLiteral("asked");
            return std::optional<QString>(path);
        };
        e.model.readDocument = [](const QString& p, std::function<void(VanelEditorModel::DocumentRead)> done) {
            done(std::pair{LinkedDocument{p, {}}, QString(12345, u'w')});
        };
    });
    editor.model.setName(QStringLiteral("From notes"));
    editor.click(QStringLiteral("useDocument"));
    ASSERT_EQ(asked.size(), 1);
    InstructionField& field = editor.view->form().instruction();
    EXPECT_TRUE(field.box().editor().isReadOnly());
    EXPECT_TRUE(editor.find<QWidget>(QStringLiteral("documentRow")).isVisible());
    EXPECT_FALSE(editor.find<QWidget>(QStringLiteral("chipsBlock")).isVisible());
    EXPECT_TRUE(editor.find<QWidget>(QStringLiteral("linkedBlock")).isVisible());
    EXPECT_EQ(editor.find<QLabel>(QStringLiteral("documentLength")).text(), editor.model.documentLength());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-linked-document")).isEmpty());

    // Keys sent to the locked box must change nothing. The model is checked, because that is the
    // text that would be saved.
    QTest::keyClicks(&field.box().editor(), QStringLiteral("typed"));
    EXPECT_EQ(editor.model.templateText(), QString(12345, u'w'));

    editor.click(QStringLiteral("typeItHere"));
    EXPECT_FALSE(editor.model.linkedDocument());
    EXPECT_FALSE(field.box().editor().isReadOnly());
    EXPECT_EQ(field.box().text(), QString(12345, u'w'));
    EXPECT_FALSE(editor.find<QWidget>(QStringLiteral("documentRow")).isVisible());
    EXPECT_TRUE(editor.find<QWidget>(QStringLiteral("chipsBlock")).isVisible());
}

// The chooser succeeds and the reader fails, which is the case where a half-done link could be
// left behind. The problem is shown, but the text stays the default and the box stays editable.
TEST(VanelEditorView, ADocumentWithNoWordsShowsTheProblemAndKeepsTheText)
{
    ShownEditor editor(std::nullopt, [](ShownEditor& e) {
        e.choosers.chooseDocument = [](QWidget*) { return std::optional<QString>(QStringLiteral("/tmp/Blank.odt")); };
        e.model.readDocument = [](const QString&, std::function<void(VanelEditorModel::DocumentRead)> done) {
            done(QStringLiteral("\u201CBlank.odt\u201D holds no text."));
        };
    });
    editor.click(QStringLiteral("useDocument"));
    EXPECT_TRUE(editor.find<QWidget>(QStringLiteral("documentProblem")).isVisible());
    EXPECT_EQ(editor.model.templateText(), VanelEditorModel::defaultTemplate);
    EXPECT_FALSE(editor.view->form().instruction().box().editor().isReadOnly());
}

// The vanel stores the app's desktop id, and the label shows the name looked up for it. An id for
// which the lookup finds nothing is shown as if no app had been chosen, so the raw id does not
// appear.
TEST(VanelEditorView, AppTargetShowsTheChosenAppsName)
{
    QStringList looked;
    ShownEditor editor(std::nullopt, [&](ShownEditor& e) {
        e.choosers.chooseApplication = [](QWidget*) {
            return std::optional<QString>(QStringLiteral("org.example.Editor.desktop"));
        };
        e.choosers.applicationName = [&](const QString& id) -> std::optional<QString> {
            looked << id;
            if (id == QStringLiteral("org.example.Editor.desktop"))
                return QStringLiteral("Example Editor");
            return std::nullopt;
        };
    });
    editor.click(QStringLiteral("launch_app"));
    auto& name = editor.find<QLabel>(QStringLiteral("appName"));
    EXPECT_EQ(name.text(), QStringLiteral("No app chosen yet"));
    editor.click(QStringLiteral("chooseApp"));
    EXPECT_EQ(editor.model.templateText(), QStringLiteral("org.example.Editor.desktop"));
    EXPECT_EQ(name.text(), QStringLiteral("Example Editor"));
    editor.model.setName(QStringLiteral("Editor"));
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-workflow-app")).isEmpty());

    // Set on the model and not through the button, so the label has to follow the model's change.
    // The recorded lookup shows that the new id really was asked for and that the label was not
    // just cleared.
    editor.model.setTemplateText(QStringLiteral("gone.desktop"));
    EXPECT_EQ(name.text(), QStringLiteral("No app chosen yet"));
    EXPECT_TRUE(looked.contains(QStringLiteral("gone.desktop")));
}

// The form has no radio button for these actions, so none may be checked and no target field is
// shown. The raw value has to survive being opened: falling back to some default choice would
// quietly turn the vanel into something else.
TEST(VanelEditorView, ChainAndUnknownActionsShowNoChoiceAndNoTargetField)
{
    for (const QString& raw : {QStringLiteral("chain"), QStringLiteral("teleport")}) {
        ShownEditor editor(storedVanel(QStringLiteral("Steps"), QStringLiteral("a;b"), ActionType::fromRawValue(raw)));
        for (QRadioButton* radio : editor.view->findChildren<QRadioButton*>())
            EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
        EXPECT_EQ(editor.view->form().shownSections(), (QStringList{"Name", "Icon", "What happens"}));
        EXPECT_EQ(editor.model.actionType().rawValue(), raw);
    }
}

// Nothing on Linux runs a Shortcut: a new vanel is not offered one, and a
// vanel made elsewhere keeps its choice, named for where it works.
TEST(VanelEditorView, OnlyAVanelThatRunsAShortcutIsOfferedThatAction)
{
    // Builds an editor for the given vanel and lists the names of the actions it offers, in a
    // scope of its own, so that no widgets of one case remain for the next.
    const auto offered = [](const std::optional<Vanel>& vanel) {
        ShownEditor editor(vanel);
        QStringList names;
        for (QRadioButton* radio : editor.view->findChildren<QRadioButton*>())
            names << radio->objectName();
        return names;
    };
    EXPECT_FALSE(offered(std::nullopt).contains(QStringLiteral("run_shortcut")));
    EXPECT_FALSE(offered(storedVanel(QStringLiteral("Docs"), QStringLiteral("https://example.org"), ActionType::openURL))
                     .contains(QStringLiteral("run_shortcut")));

    ShownEditor editor(storedVanel(QStringLiteral("Morning"), QStringLiteral("Start my day"), ActionType::runShortcut));
    auto& choice = editor.find<QRadioButton>(QStringLiteral("run_shortcut"));
    EXPECT_TRUE(choice.isChecked());
    EXPECT_EQ(choice.text(), QStringLiteral("Run a Shortcut (on your other computers only)"));
    // Moving to another action and back checks that the Shortcut choice stays on offer once it has
    // been left; otherwise a stray click could not be undone.
    editor.click(QStringLiteral("open_url"));
    editor.click(QStringLiteral("run_shortcut"));
    EXPECT_EQ(editor.model.actionType().rawValue(), QStringLiteral("run_shortcut"));
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-shortcut")).isEmpty());

    for (const char* language : {"de", "ar"}) {
        // The language is set before the editor is built, so the view picks up its texts in that
        // language, and it is released after the editor is gone. Comparing with the English label
        // catches a missing translation.
        ShownLanguage shown(QString::fromLatin1(language));
        ShownEditor translated(storedVanel(QStringLiteral("Morning"), QStringLiteral("Start my day"), ActionType::runShortcut));
        EXPECT_NE(translated.find<QRadioButton>(QStringLiteral("run_shortcut")).text(), choice.text()) << language;
        EXPECT_FALSE(translated.render(QStringLiteral("vanel-editor-shortcut-") + QString::fromLatin1(language)).isEmpty());
    }
}

TEST(VanelEditorView, EditingShowsDeleteAndSaveOnlyAfterAChange)
{
    ShownEditor editor(storedVanel(QStringLiteral("Fix"), QStringLiteral("Fix: {{selection}}")),
                       [](ShownEditor& e) { e.model.onDelete = [] {}; });
    ASSERT_NE(editor.view->deleteButton(), nullptr);
    EXPECT_EQ(editor.view->saveButton().text(), QStringLiteral("Save"));
    EXPECT_FALSE(editor.view->saveButton().isEnabled());
    QAbstractButton* flag = editor.view->form().findChild<QAbstractButton*>(QStringLiteral("flag"));
    QAbstractButton* heart = editor.view->form().findChild<QAbstractButton*>(QStringLiteral("heart"));
    // A baseline: the symbol has no accent pixels before the click, so those counted afterwards
    // come from its being chosen.
    EXPECT_EQ(accentPixels(flag->grab().toImage()), 0);
    QTest::mouseClick(flag, Qt::LeftButton);
    EXPECT_EQ(editor.model.icon(), QStringLiteral("flag"));
    // The chosen symbol is drawn in the accent; the others are not.
    EXPECT_GT(accentPixels(flag->grab().toImage()), 10);
    EXPECT_EQ(accentPixels(heart->grab().toImage()), 0);
    EXPECT_TRUE(editor.view->saveButton().isEnabled());
    editor.click(QStringLiteral("pressesReturn"));
    EXPECT_TRUE(editor.model.pressesReturn());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-editing")).isEmpty());
}

// Walks one failed improvement to its end: asked, failed, copied by hand, pasted back, edited and
// taken. The route is the user's own key, where the copy box stays hidden until something goes
// wrong.
TEST(VanelEditorView, AFailedImproveShowsTheErrorTryAgainAndTheHint)
{
    int improves = 0;
    ShownEditor editor(std::nullopt, [&](ShownEditor& e) {
        e.model.setImproveRoute(ImproveRoute::ownKey);
        // Stands in for the real request. It moves to the improving phase and stops there, which
        // lets the test look at that phase and bring about the failure itself.
        e.model.onImprove = [&] {
            ++improves;
            e.model.setImprovePhase(ImprovePhase::improving);
        };
    });
    editor.model.setName(QStringLiteral("Fix"));
    editor.model.setTemplateText(QStringLiteral("Fix my {{selection}}\n\n"));
    EXPECT_FALSE(editor.find<QWidget>(QStringLiteral("startCopyBox")).isVisible());
    editor.click(QStringLiteral("improve"));
    EXPECT_EQ(improves, 1);
    EXPECT_TRUE(editor.find<QWidget>(QStringLiteral("improveImproving")).isVisible());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-improve-improving")).isEmpty());

    editor.model.setImproveError(QStringLiteral("Claude refused the key."));
    editor.model.setImprovePhase(ImprovePhase::failed);
    // The failed block and the start box hold children with the same names, copyRequest and
    // pasteBack among them. Looking them up inside the failed block keeps the test from clicking
    // the hidden twin.
    auto& failed = editor.find<QWidget>(QStringLiteral("improveFailed"));
    EXPECT_TRUE(failed.isVisible());
    EXPECT_EQ(failed.findChild<QLabel*>(QStringLiteral("improveError"))->text(), QStringLiteral("Claude refused the key."));
    EXPECT_TRUE(failed.findChild<QLabel*>(QStringLiteral("copyHint"))->isVisible());
    EXPECT_EQ(failed.findChild<QLabel*>(QStringLiteral("copyHint"))->text(),
              QStringLiteral("Or copy the request and paste it into ChatGPT or Gemini."));
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-improve-failed")).isEmpty());

    QTest::mouseClick(failed.findChild<QPushButton*>(QStringLiteral("copyRequest")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ImprovePrompt::request(QStringLiteral("Fix my {{selection}}\n\n")));
    // The instruction ends in two line breaks, but the request ends right after the variable, so
    // the prompt is trimmed before it is put in.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("Prompt:\nFix my {{selection}}")));
    EXPECT_TRUE(failed.findChild<QLabel*>(QStringLiteral("copiedNote"))->isVisible());
    EXPECT_EQ(failed.findChild<QLabel*>(QStringLiteral("copiedNote"))->text(),
              QStringLiteral("Copied. Paste it into ChatGPT or Gemini."));

    auto* use = failed.findChild<QPushButton*>(QStringLiteral("useThis"));
    auto* pasteBack = failed.findChild<RoundedTextBox*>(QStringLiteral("pasteBack"));
    // Two spaces alone must not enable the button, as there is nothing to use yet. They stay in
    // the box in front of the text typed next and are gone from the improved text checked later.
    QTest::keyClicks(&pasteBack->editor(), QStringLiteral("  "));
    EXPECT_FALSE(use->isEnabled());
    QTest::keyClicks(&pasteBack->editor(), QStringLiteral("Repair my {{selection}}"));
    EXPECT_TRUE(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(editor.model.improvePhase(), ImprovePhase::result);

    auto& result = editor.find<QWidget>(QStringLiteral("improveResult"));
    auto* improved = result.findChild<RoundedTextBox*>(QStringLiteral("improvedText"));
    EXPECT_EQ(improved->text(), QStringLiteral("Repair my {{selection}}"));
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-improve-result")).isEmpty());
    // The improved text can still be edited before it is taken. The added word has to reach the
    // model, or replace would put in the answer as it was pasted, without " now".
    QTest::keyClicks(&improved->editor(), QStringLiteral(" now"));
    QTest::mouseClick(result.findChild<QPushButton*>(QStringLiteral("replace")), Qt::LeftButton);
    EXPECT_EQ(editor.model.templateText(), QStringLiteral("Repair my {{selection}} now"));
    EXPECT_EQ(editor.model.improvePhase(), ImprovePhase::notStarted);
}

// A new model starts on the copy route, where the box for copying and pasting takes the place of
// the improve button. Trying again has to clear the widgets as well as the model: the old answer
// and the copied note must both be gone from the box.
TEST(VanelEditorView, CopyRouteShowsTheBoxInsteadOfTheButtonAndTryAgainStartsOver)
{
    ShownEditor editor(std::nullopt);
    EXPECT_FALSE(editor.find<QPushButton>(QStringLiteral("improve")).isVisible());
    auto& box = editor.find<QWidget>(QStringLiteral("startCopyBox"));
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("copiedNote"))->isVisible());
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("copyRequest")), Qt::LeftButton);
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("copiedNote"))->isVisible());
    QTest::keyClicks(&box.findChild<RoundedTextBox*>(QStringLiteral("pasteBack"))->editor(), QStringLiteral("Better"));
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("useThis")), Qt::LeftButton);
    ASSERT_EQ(editor.model.improvePhase(), ImprovePhase::result);
    editor.find<QWidget>(QStringLiteral("improveResult")).findChild<QPushButton*>(QStringLiteral("tryAgain"))->click();
    EXPECT_EQ(editor.model.improvePhase(), ImprovePhase::notStarted);
    EXPECT_EQ(box.findChild<RoundedTextBox*>(QStringLiteral("pasteBack"))->text(), QString());
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("copiedNote"))->isVisible());
    EXPECT_FALSE(editor.render(QStringLiteral("vanel-editor-improve-copy")).isEmpty());
}

// The name is trimmed before it goes into the sentence, and a blank name gives way to "this
// group", so the sentence reads properly while the name is still being typed.
TEST(VanelEditorView, GroupSentenceNamesTheGroup)
{
    EXPECT_EQ(ScrollFreeContent::groupSentence(QStringLiteral("  Writing \n")),
              QStringLiteral("A group holds other prompts. To put one inside it, edit that prompt and choose "
                             "Writing under Group."));
    EXPECT_TRUE(ScrollFreeContent::groupSentence(QStringLiteral(" ")).contains(QStringLiteral("choose this group under")));
}

TEST(VanelEditorView, GroupPickerSetsAndClearsTheGroup)
{
    Vanel group = storedVanel(QStringLiteral("Writing"), QString(), ActionType::group);
    ShownEditor editor(std::nullopt, [&](ShownEditor& e) { e.model.groups = {group}; });
    auto& picker = editor.find<QComboBox>(QStringLiteral("groupPicker"));
    // One entry for no group, which comes first, plus the single group that was put in.
    ASSERT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.itemText(0), QStringLiteral("On your flower"));
    picker.setCurrentIndex(1);
    // QComboBox emits activated when the user picks an entry and not when code sets the index, so
    // the signal is sent by hand here.
    emit picker.activated(1);
    EXPECT_EQ(editor.model.groupID(), group.id);
    // The picker itself still stands at 1, so the group is cleared by the index that the signal
    // carries and not by the one on display.
    emit picker.activated(0);
    EXPECT_FALSE(editor.model.groupID());
}

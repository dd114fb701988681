/*
 * Builds the page that shows a recovery code and keeps Done disabled until the user confirms the
 * code is written down. Whatever can change on the page comes from the model or from m_copied,
 * through updates registered with follow. The copy button sets m_copied and a timer clears it; the
 * check box writes to the model, and the model's answer in turn enables Done.
 */
#include "OrvalinUI/Account/AccountView.h"

#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Account/RoundedPlate.h"
#include "OrvalinUI/Account/ShrinkingLine.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Gives the tr calls here the AccountView context, so their strings are looked up together with
// the class's own.
struct AccountViewRecoveryText {
    Q_DECLARE_TR_FUNCTIONS(AccountView)
};

} // namespace

QWidget* AccountView::recoveryStep(const RecoveryCode& code)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("recoveryStep"));
    QVBoxLayout* column = stack(*page, 12);
    column->addWidget(words(AccountViewRecoveryText::tr("Write this down before you close this."), Words::heading,
                            "recoveryHeading"));

    auto* box = new RoundedPlate(8, [](const QPalette& palette) { return RoundedPlate::quaternaryFill(palette, 0.5); });
    box->setObjectName(QStringLiteral("recoveryCodeBox"));
    QVBoxLayout* inBox = stack(*box, 0);
    inBox->setContentsMargins(14, 10, 14, 10);
    const QString grouped = code.grouped();
    // One line that shrinks, to half its size, rather than wrap or be cut.
    auto* shown = new ShrinkingLine(grouped, style(Words::code), 0.5);
    shown->setObjectName(QStringLiteral("recoveryCode"));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    inBox->addWidget(shown);
    column->addWidget(box);

    column->addWidget(words(AccountViewRecoveryText::tr(
                                "Your prompts are encrypted with this code before they leave this device. Only this "
                                "code can unlock them, so if you lose it, your synced prompts are gone for good."),
                            Words::row, "recoveryExplanation"));
    column->addWidget(
        words(AccountViewRecoveryText::tr("Keep it in a password manager."), Words::note, "recoveryAdvice"));

    QBoxLayout* line = row(10);
    // The button starts without a title because the update below sets one at once. The grouped
    // text is captured by value, so a click does not depend on the code reference still being
    // alive.
    QPushButton* copyButton = button(QString(), "copyRecoveryButton", [this, grouped] { copyRecoveryCode(grouped); });
    follow([this, copyButton] {
        copyButton->setText(m_copied ? AccountViewRecoveryText::tr("Copied") : AccountViewRecoveryText::tr("Copy"));
        const QString symbol = m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
        copyButton->setIcon(SymbolIcon::tinted(symbol, 16, palette().color(QPalette::ButtonText), 2));
    });
    line->addWidget(copyButton);
    auto* writtenDown = new QCheckBox(AccountViewRecoveryText::tr("I have written it down"));
    writtenDown->setObjectName(QStringLiteral("writtenDownCheck"));
    // The update below calls setChecked, which emits toggled whenever the tick changes. Comparing
    // with the model first keeps that echo from being written back as if the user had clicked.
    connect(writtenDown, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_model.hasWrittenItDown())
            m_model.setHasWrittenItDown(on);
    });
    follow([this, writtenDown] { writtenDown->setChecked(m_model.hasWrittenItDown()); });
    line->addWidget(writtenDown);
    line->addStretch(1);
    column->addLayout(line);

    QPushButton* done
        = button(AccountViewRecoveryText::tr("Done"), "recoveryDoneButton", [this] { m_model.onFinishedRecovery(); });
    done->setDefault(true);
    follow([this, done] { done->setEnabled(m_model.hasWrittenItDown()); });
    // Remembered so that Return can reach the button from the view's key handling. It points into
    // this page, so it is valid only as long as the page is.
    m_recoveryDone = done;
    QBoxLayout* doneRow = row(0);
    doneRow->addWidget(done);
    doneRow->addStretch(1);
    column->addLayout(doneRow);
    return page;
}

void AccountView::copyRecoveryCode(const QString& grouped)
{
    copy(grouped);
    m_copied = true;
    // m_copied is not part of Shape, so this changes the button's title and icon in place. The
    // flag has to be set first, because the update reads it.
    refresh();
    // Each click starts its own timer and none is cancelled: the first one
    // to fire puts the label back.
    m_scheduler->after(std::chrono::milliseconds(copiedMilliseconds), [view = QPointer<AccountView>(this)] {
        // The scheduler may belong to the caller and outlive the view. The QPointer becomes null
        // when the view is destroyed, and the late callback then does nothing.
        if (!view)
            return;
        view->m_copied = false;
        view->refresh();
    });
}

/*
 * Hands both setters to publish, each with the field and the value that is to replace it.
 */
#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"

WhatsNewModel::WhatsNewModel(Mode mode, QObject* parent) : ObservableModel(parent), m_mode(std::move(mode))
{
}

void WhatsNewModel::setMode(Mode value)
{
    publish(m_mode, std::move(value));
}

void WhatsNewModel::setDontShowAgain(bool value)
{
    publish(m_dontShowAgain, value);
}

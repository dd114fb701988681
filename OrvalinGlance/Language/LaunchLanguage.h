#pragma once

#include <QString>
#include <QStringList>

class InterfaceTranslations;
class JSONFileStore;

// The interface language of this run, set up before any window or menu is
// made: the language chosen in the settings, else the system's. A new choice
// takes effect when the program starts again.
class LaunchLanguage {
public:
    LaunchLanguage() = delete;

    // The settings' language when the store holds one this build speaks, else
    // the first of the system's preferred languages the app is translated
    // into, else English.
    static QString chosen(const JSONFileStore& store, const QStringList& systemPreferred);
    // Installs the language's string tables, found in the folders, and turns
    // the layout to its direction. Returns the language.
    static QString apply(InterfaceTranslations& tables, const JSONFileStore& store, const QStringList& folders,
                         const QStringList& systemPreferred);
    // The same for a program in its own folder, from the system's preferred
    // languages.
    static QString applyForProgram(InterfaceTranslations& tables, const JSONFileStore& store);
};

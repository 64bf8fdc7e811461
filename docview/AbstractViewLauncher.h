#pragma once

#include <QIcon>
#include <QString>

#include <boost/any.hpp>

#include <string>
#include <vector>

class QAction;

namespace nquarex::docview {

class AbstractView;
class Document;

// Knows how to make one kind of view for a document. The view libraries
// register one factory per kind under the view's type key ("3DViewOSG" is the
// default); documents open views through create(key, document), and the
// main window builds its new-view actions from the launchers.
class AbstractViewLauncher
{
public:
    AbstractViewLauncher() = default;
    // Copies share the action: it belongs to whoever placed it in a menu.
    AbstractViewLauncher(const AbstractViewLauncher&) = default;
    AbstractViewLauncher& operator=(const AbstractViewLauncher&) = default;
    virtual ~AbstractViewLauncher();

    // A new action with the launcher's icon and text, kept as action(); null
    // when the launcher has no icon (the action is made and kept all the same).
    virtual QAction* createAction();
    // Enabled while at least one document is open. createAction must have run.
    virtual void updateAction();
    // A view of this kind for the document, not yet registered with it.
    virtual AbstractView* create(const Document& document) = 0;
    // The same with launcher-specific arguments (the section of a section
    // view, for one).
    virtual AbstractView* create(const Document& document, const std::vector<boost::any>& args) = 0;

    QAction* action() const { return m_action; }

    // A view made by the launcher of the key (the default launcher for an
    // empty or unknown key); null when none could be made. The factory's
    // errors (no launcher registered at all) reach the caller.
    static AbstractView* create(const std::string& key, const Document& document);
    static AbstractView* create(const std::string& key, const Document& document, const std::vector<boost::any>& args);

protected:
    QString m_text;
    QIcon m_icon;
    // Not owned: the menus that show it do.
    QAction* m_action = nullptr;
};

} // namespace nquarex::docview

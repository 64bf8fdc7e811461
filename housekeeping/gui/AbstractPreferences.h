#pragma once

#include <QString>
#include <QWidget>

#include <string>

namespace nquarex::housekeeping::gui {

// One page of the preferences dialog: a widget that edits one group of user
// settings. Libraries register their pages with AbstractPreferencesFactory;
// the dialog makes one page per key, drops those that say they are unusable
// here (isValidPanel), orders the rest by weight (lower first, registration
// order among equals) and shows each as a tab labelled with its label.
//
// A page is made without a parent; the dialog's tab widget takes it.
class AbstractPreferences : public QWidget
{
    Q_OBJECT

public:
    AbstractPreferences(const AbstractPreferences&) = delete;
    AbstractPreferences& operator=(const AbstractPreferences&) = delete;
    ~AbstractPreferences() override;

    // False when the page cannot be used in the running program.
    virtual bool isValidPanel();

    void label(const QString& label) { m_label = label; }
    QString label() const { return m_label; }
    void weight(int weight) { m_weight = weight; }
    int weight() const { return m_weight; }

public slots:
    // The user applies the page: store what it shows.
    virtual void accept() = 0;
    // Called before every showing of the dialog, and for the page whose tab
    // is chosen through the dialog's tabChanged: refresh from the settings.
    virtual void aboutToShow() = 0;

protected:
    explicit AbstractPreferences(QWidget* parent = nullptr);

    // Hooks for a page that keeps its values under a group of its own; the
    // dialog never calls them.
    virtual void read(const std::string& group);
    virtual void write(const std::string& group);

private:
    QString m_label;
    int m_weight = 0;
};

} // namespace nquarex::housekeeping::gui

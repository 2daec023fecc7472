#include "runtime/messagedialogaccessible.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QAccessibleInterface *messageDialogFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("MessageDialog") && object->isWidgetType())
        return new MessageDialogAccessible(static_cast<QMessageBox *>(object));
    return nullptr;
}

} // namespace

MessageDialogAccessible::MessageDialogAccessible(QMessageBox *box)
    : QAccessibleWidget(box, QAccessible::Dialog)
{}

void MessageDialogAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(messageDialogFactory), true);
    Q_UNUSED(installed);
}

QMessageBox *MessageDialogAccessible::box() const
{
    return static_cast<QMessageBox *>(widget());
}

QAccessible::Role MessageDialogAccessible::role() const
{
    const QMessageBox::Icon icon = box()->icon();
    return icon == QMessageBox::Warning || icon == QMessageBox::Critical ? QAccessible::AlertMessage
                                                                         : QAccessible::Dialog;
}

// As Qt's own: named by its title, its value the prompt. The description
// is the kind of box, then the prompt: a screen reader reads out a dialog's
// labels only where they hold three words (Orca does), which Chinese,
// written without spaces, seldom has, and reads the description instead.
QString MessageDialogAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    if (t == QAccessible::Description) {
        const QString kind = widget()->accessibleDescription();
        return kind.isEmpty() ? box()->text()
                              : QCoreApplication::translate("MessageDialogAccessible", "%1：%2")
                                    .arg(kind, box()->text());
    }
    return QAccessibleWidget::text(t);
}

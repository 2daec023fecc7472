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

// As Qt's own: named by its title, its value the prompt, its description
// the kind of box. A screen reader reads out an alert's labels, but a
// dialog's only where they hold three words (Orca does), which Chinese,
// written without spaces, seldom has; it reads the description instead, so
// a dialog's description is its kind, then its prompt.
QString MessageDialogAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    const QString text = QAccessibleWidget::text(t);
    if (t != QAccessible::Description || role() == QAccessible::AlertMessage)
        return text;
    return text.isEmpty() ? box()->text()
                          : QCoreApplication::translate("MessageDialogAccessible", "%1：%2")
                                .arg(text, box()->text());
}

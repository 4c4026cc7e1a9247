/*
 * Chooses a scan kind's window in two steps: createWindow tries the registered creators, then the
 * virtual create, which refuses the kinds in hasOwnWindow. Registrations live in one factory
 * object, so installing another default leaves them behind.
 */
#include "expwindowfactory.h"

#include "expwindow.h"

ExpWindow *ExpWindowFactory::create(ExperimentTypes::Type kind) const
{
    if (hasOwnWindow(kind))
        return nullptr;
    return new ExpWindow;
}

ExpWindow *ExpWindowFactory::createWindow(ExperimentTypes::Type kind, QWidget *viewWidget) const
{
    const auto creator = m_creators.constFind(int(kind));
    // A creator's null result is final; create is not tried after it.
    ExpWindow *window = creator != m_creators.constEnd() ? (*creator)(viewWidget) : create(kind);
    if (window && !window->hostWidget())
        window->setHostWidget(viewWidget);
    return window;
}

void ExpWindowFactory::registerWindow(ExperimentTypes::Type kind, Creator creator)
{
    // Calling an empty std::function throws, so an empty creator removes the entry instead.
    if (creator)
        m_creators.insert(int(kind), std::move(creator));
    else
        m_creators.remove(int(kind));
}

bool ExpWindowFactory::hasOwnWindow(ExperimentTypes::Type kind)
{
    switch (kind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::BA_SCAN:
    case ExperimentTypes::MEDITATION_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        return true;
    // A newly added kind lands here and gets the plain frame until listed above.
    default:
        return false;
    }
}

std::shared_ptr<ExpWindowFactory> ExpWindowFactory::defaultFactory()
{
    // Also refills the pointer after setDefaultFactory was given null.
    if (!m_default)
        m_default = std::make_shared<ExpWindowFactory>();
    return m_default;
}

void ExpWindowFactory::setDefaultFactory(std::shared_ptr<ExpWindowFactory> factory)
{
    m_default = std::move(factory);
}

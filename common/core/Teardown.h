#pragma once

#include <initializer_list>

class QObject;

namespace Teardown {

// A widget's members go before its QWidget base hides it and deletes its children, and both can
// send signals into its slots: focus leaving an edit as the window hides, a row telling the job
// manager it is gone, a page running its pending script callbacks. Called first in the
// destructor of a widget whose slots read its form or members, this cuts every connection into
// `receiver` from itself, its descendants, the application object and the given outside senders
// that its teardown can make send, so that nothing reaches it half destroyed.
void detach(QObject* receiver, std::initializer_list<const QObject*> outsideSenders = {});

} // namespace Teardown

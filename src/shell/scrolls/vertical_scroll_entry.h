#pragma once
#include "engine/core/component.h"

namespace shell {

// One row of a pooled list: it shows whatever data item the list hands it. Rows are reused, so
// SetContent must set everything a row shows.
template <class Data>
class VerticalScrollEntry : public engine::Component {
public:
    virtual void SetContent(const Data& data) = 0;
};

}  // namespace shell

#include "platform/stage.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

Control Control::operator[](std::string_view name) const {
  auto child = node_ ? node_->child(name) : nullptr;
  if (!child) {
    std::fprintf(stderr, "ruravadid: artwork '%s' has no control named '%.*s'\n",
                 node_ ? node_->name().c_str() : "(none)", static_cast<int>(name.size()),
                 name.data());
    std::abort();
  }
  return Control(std::move(child));
}

}  // namespace platform

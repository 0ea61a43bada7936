// What the stink elite asks of the sewer's stink puff, whose class it can only find by name: a puff made to be
// left behind in the elite's trail, already swelling and harmful from its first drawn frame.
#pragma once

namespace combat {
enum StinkOperation { trail_puff_op = 0 };
}

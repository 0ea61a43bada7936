// The float chase: how the flying kinds steer after the hero. Far away or out of sight they fly straight at him,
// twice as fast across as up or down; near and in sight they hover above him and sidle. Walls turn them back at
// half speed, often veering off to one side. Platforms never stop a floater.
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

using combat::wall_meets;

void monster::float_chase_count(double& chase_cd, double period) const
{
    if (chase_cd < period) chase_cd += 1 + (hit ? 30 : 0);
}

void monster::float_chase(const float_chase_rules& r, double& chase_cd)
{
    const double s = r.speed;
    rt::Instance* h = combat::hero();
    const double dir = h ? rt::point_direction(x, y, h->x, h->y) : 0;

    if (h && chase_cd >= r.period) {
        chase_cd = 0;
        const double distance = rt::point_distance(x, y, h->x, h->y);
        const bool far = distance > r.far_beyond && dir > r.far_from && dir < r.far_to;
        if (far || combat::wall_on_line(x, y, h->x, h->y)) {
            x_speed = 2 * s * rt::dcos(dir);
            y_speed = -s * rt::dsin(dir);
        } else {
            const bool rises = !r.rise_only_grounded || combat::facts(*h).grounded > 0;
            if (y < h->y - 64)
                y_speed = s;
            else if (rises && y > h->y - r.rise_line)
                y_speed = -s;
            if (std::abs(x_speed) < r.repick_below) {
                if (distance < r.away_within)
                    x_speed = s * rt::sign(x - h->x);
                else if (distance > r.toward_beyond)
                    x_speed = s * rt::sign(h->x - x);
                else
                    x_speed = rt::choose({-s, s});
            }
        }
    }

    // Bounces: across first, then up and down; each may send it off square to the hero.
    if ((x_speed > 0 && wall_meets(*this, x + 1, y)) || (x_speed < 0 && wall_meets(*this, x - 1, y))) {
        x_speed *= -0.5;
        switch (rt::irandom(2)) {
        case 1: y_speed = -2 * s * rt::dsin(dir + 90); break;
        case 2: y_speed = -2 * s * rt::dsin(dir - 90); break;
        default: break;
        }
    }
    if ((y_speed > 0 && wall_meets(*this, x, y + 1)) || (y_speed < 0 && (wall_meets(*this, x, y - 1) || y < -1))) {
        y_speed *= -0.5;
        switch (rt::irandom(2)) {
        case 1: x_speed = 2 * s * rt::dcos(dir + 90); break;
        case 2: x_speed = 2 * s * rt::dcos(dir - 90); break;
        default: break;
        }
    }

    float_x += x_speed;
    float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
}

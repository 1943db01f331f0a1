#pragma once

namespace qv::sample {

class Schema;
class World;

// News, shorts and the gallery (data/areas/news.json): the coaching's posts
// and short videos a page at a time (pinned first, then the newest), with
// each student's reads, watches and likes and everyone's comments for the
// run; opening an attachment, a short or a gallery video; albums and their
// items.
void addNewsFields(Schema &schema, World &world);

} // namespace qv::sample

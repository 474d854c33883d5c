/// @file shelf_packer.h Places small rectangles on a page of fixed size, in shelves (rows of
/// rectangles of about the same height), and takes them back: the browser renderer keeps its
/// small pictures and texts on shared texture pages so that a frame draws them in few calls.
#pragma once

#include <optional>
#include <vector>

namespace eng::web {

struct PackedRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height);

  /// A free place of the size on the page, or nullopt when none is left (or the size is not
  /// positive or larger than the page). Places never overlap.
  std::optional<PackedRect> allocate(int width, int height);
  /// Gives back a place that allocate() gave; it may be handed out again.
  void release(const PackedRect& rect);
  /// Nothing is placed.
  bool empty() const { return placed_ == 0; }

 private:
  struct Span {
    int x;
    int width;
  };
  struct Shelf {
    int y;
    int height;
    int end = 0;              // the shelf is free from here to the page's right edge
    std::vector<Span> holes;  // given back, left of end
  };

  std::optional<PackedRect> fromHoles(Shelf& shelf, int width, int height);

  int width_;
  int height_;
  int top_ = 0;  // shelves fill the page from y = 0 down to here
  int placed_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace eng::web

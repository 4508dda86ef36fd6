package spacesandbox.testhost;

/** A host activity that offers none of the methods of the host contract. */
public final class BareActivity {}
